// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ActiveWindow.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(MessageBoxFocus, ReturnsToTheButtonThatOpenedTheBox)
{
    ui::Form form{"elliptikh", "Ελλειπτική", {60, 315, 4680, 3225}};
    QPushButton* other = ui::addButton(form, "Command2", QStringLiteral("Άλλο"), {1560, 600, 1215, 375});
    QPushButton* solve = ui::addButton(form, "Command1", QStringLiteral("ΛΥΣΗ"), {1560, 0, 1215, 375});
    QObject::connect(solve, &QPushButton::clicked, &form, [&] { ui::showModalMessage(&form, QStringLiteral("157")); });
    ASSERT_TRUE(makeActive(form));
    solve->setFocus();

    bool boxSeen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        boxSeen = true;
        // What a window manager might do to the focus meanwhile: it is lost
        // to another control of the owner.
        other->setFocus();
        box->accept();
    });
    solve->click();
    ASSERT_TRUE(boxSeen);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form)) << "the owner is active again";
    EXPECT_EQ(QApplication::focusWidget(), solve);
}

} // namespace
