// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Announcer.h"
#include "AccessEvents.h"
#include "ActiveWindow.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QAccessible>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh form, made active, with its button focused. Members are built in
// declaration order, so events starts recording before the form, button and announcer exist, and
// it is destroyed after them.
class AnnouncerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(makeActive(form));
        // The focus starts on a real control so the test can check that announcing never moves it.
        button->setFocus();
    }

    AccessEvents events;
    ui::Form form{"announcing", "Ανακοινώσεις", {60, 315, 4680, 3225}};
    QPushButton* button = ui::addButton(form, "Command1", QStringLiteral("Ξεκίνα"), {240, 0, 1215, 495});
    // This relies on form being built first, which the declaration order ensures.
    ui::Announcer& announcer = *new ui::Announcer(form);
};

TEST_F(AnnouncerTest, EachMessageShowsANotificationAnewNamedByIt)
{
    EXPECT_FALSE(announcer.isVisible()) << "nothing is told before the first message";
    announcer.announce(QStringLiteral("Παύση. Γραμμή 250, χρόνος 150,00."));
    announcer.announce(QStringLiteral("Ταχύτητα ×2."));
    announcer.announce(QStringLiteral("Ταχύτητα ×2."));
    // announcements() keeps only ObjectShow events of the Notification role. Three equal entries
    // therefore mean each call showed the notification again, including the repeated text.
    EXPECT_EQ(AccessEvents::announcements(),
              QStringList({QStringLiteral("Παύση. Γραμμή 250, χρόνος 150,00."), QStringLiteral("Ταχύτητα ×2."),
                           QStringLiteral("Ταχύτητα ×2.")}))
        << "the same message twice is told twice";

    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&announcer);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::Notification);
    EXPECT_EQ(announcer.focusPolicy(), Qt::NoFocus);
    // A width times height of at most 1 leaves at most one pixel, so no control is hidden under
    // it.
    EXPECT_LE(announcer.width() * announcer.height(), 1) << "it covers nothing";
    EXPECT_TRUE(announcer.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(QApplication::focusWidget(), button) << "the focus stays where it was";
    // The text goes out only as the notification's name, never through a description change.
    EXPECT_TRUE(AccessEvents::ofType(QAccessible::DescriptionChanged).empty()) << "no description changes";
}

TEST_F(AnnouncerTest, AWindowOpeningAgainRepeatsNoOldMessage)
{
    announcer.announce(QStringLiteral("Τέλος της κίνησης."));
    // Hiding the form and making it active again would repeat an old message if the announcer
    // replayed on show. The list still holding one entry shows it does not.
    form.hide();
    ASSERT_TRUE(makeActive(form));
    EXPECT_EQ(AccessEvents::announcements(), QStringList{QStringLiteral("Τέλος της κίνησης.")});
}

TEST_F(AnnouncerTest, AMessageForAnInactiveWindowIsToldWhenItIsActiveAgainSoon)
{
    ui::Form box{"box", "Μήνυμα", {60, 315, 2000, 1000}};
    ASSERT_TRUE(makeActive(box));
    announcer.announce(QStringLiteral("Λύση με ω = 1,80: 157 σαρώσεις."));
    // Nothing is shown while the box holds the activation; the message waits.
    EXPECT_TRUE(AccessEvents::announcements().isEmpty()) << "not while another window is active";

    box.hide();
    ASSERT_TRUE(makeActive(form));
    // The extra 100 ms on top of afterFocusMs gives the delayed announcement time to fire.
    QTest::qWait(ui::Announcer::afterFocusMs + 100);
    EXPECT_EQ(AccessEvents::announcements(), QStringList{QStringLiteral("Λύση με ω = 1,80: 157 σαρώσεις.")});
}

} // namespace
