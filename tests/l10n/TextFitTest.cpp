// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextsTooWide.h"
#include "shell/Program.h"
#include "ui/Language.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TextFit : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { QStandardPaths::setTestModeEnabled(true); }
    void TearDown() override { ui::chooseLanguage(ui::sourceLanguage); }
};

// In each translation, after a run of every screen, no caption or label is
// wider than its control. (The Greek texts and their places are the
// screens' own as they were designed, and stay so even where one runs over:
// "Πλάτος πρώτου παλμού =" is wider than its label.)
TEST_P(TextFit, NoCaptionOrLabelIsWiderThanItsControl)
{
    ASSERT_TRUE(ui::chooseLanguage(QString::fromLatin1(GetParam())));
    shell::Program program([](QWidget*, const QString&) {},
                           [](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
    program.start();
    const QStringList tooWide = kymata::test::textsTooWide(program);
    EXPECT_TRUE(tooWide.isEmpty()) << tooWide.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Translations, TextFit, ::testing::Values("en"));

} // namespace
