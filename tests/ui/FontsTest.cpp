// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Fonts.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

// The layouts' face names are not installed anywhere; the substitutes must
// resolve to a serif with Greek letters and to a plain sans, not to
// whatever fontconfig falls back to.
TEST(Fonts, LayoutFacesResolveToTheirSubstitutes)
{
    const QFontInfo serif(ui::greekSerif(15.75));
    EXPECT_EQ(serif.family(), "Liberation Serif");
    EXPECT_DOUBLE_EQ(serif.pointSizeF(), 15.75);

    const QFontInfo sans(ui::plainSans(18));
    EXPECT_EQ(sans.family(), "Liberation Sans");
}

} // namespace
