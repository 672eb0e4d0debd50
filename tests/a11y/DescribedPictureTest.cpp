// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/DescribedPicture.h"
#include "AccessEvents.h"
#include "ActiveWindow.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QAccessible>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Unlike the announcer fixture, this one holds no AccessEvents, so accessibility stays off until a
// test creates one.
class DescribedPictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(makeActive(form));
        button->setFocus();
    }

    ui::Form form{"picture", "Εικόνα", {60, 315, 4680, 3225}};
    QPushButton* button = ui::addButton(form, "Command1", QStringLiteral("Ξεκίνα"), {240, 0, 1215, 495});
    // The fields are the description, the read-out's label and the read-out's text. The label and
    // text are joined as "label: text" in announcements.
    ui::PictureState state{QStringLiteral("Η χορδή ηρεμεί."), QStringLiteral("Ένδειξη"), QStringLiteral("u1(0)=0.00")};
    int samples = 0;
    // Each sample goes through this lambda. samples counts the calls, and the returned copy
    // reflects whatever the test last wrote into state.
    ui::DescribedPicture picture{form, [this] {
                                     ++samples;
                                     return state;
                                 }};
};

TEST_F(DescribedPictureTest, HolderIsANamedImageWithTheDescriptionAndNoFootprint)
{
    QWidget& holder = picture.holder();
    QAccessibleInterface* image = QAccessible::queryAccessibleInterface(&holder);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->role(), QAccessible::Graphic);
    EXPECT_EQ(image->text(QAccessible::Name), QStringLiteral("Περιγραφή της εικόνας"));
    EXPECT_EQ(image->text(QAccessible::Description), QStringLiteral("Η χορδή ηρεμεί."));
    EXPECT_LE(holder.width() * holder.height(), 1);
    EXPECT_TRUE(holder.testAttribute(Qt::WA_TransparentForMouseEvents));
    // Without TabFocus the holder is reached only by F6, which its tooltip names.
    EXPECT_FALSE(holder.focusPolicy() & Qt::TabFocus) << "Tab never lands on an invisible stop";
    EXPECT_TRUE(holder.toolTip().contains(QStringLiteral("F6")));
}

TEST_F(DescribedPictureTest, F6GoesToTheDescriptionAndBack)
{
    // F6 goes to the holder and F6 again returns to the control that had the focus.
    ASSERT_TRUE(pressOnFocus(Qt::Key_F6));
    EXPECT_EQ(QApplication::focusWidget(), &picture.holder());
    ASSERT_TRUE(pressOnFocus(Qt::Key_F6));
    EXPECT_EQ(QApplication::focusWidget(), button);
}

TEST_F(DescribedPictureTest, DescriptionFollowsThePictureOnlyWhenSampled)
{
    const int before = samples;
    state.description = QStringLiteral("Παλμός στη χάντρα 30.");
    EXPECT_EQ(picture.holder().accessibleDescription(), QStringLiteral("Η χορδή ηρεμεί.")) << "not at every change";
    // One refresh takes exactly one sample and copies its description onto the holder.
    picture.refresh();
    EXPECT_EQ(samples, before + 1);
    EXPECT_EQ(picture.holder().accessibleDescription(), QStringLiteral("Παλμός στη χάντρα 30."));
}

// A few samples a second while a screen reader listens and the window is
// shown; none while it is hidden, and none while no one listens, when a
// frame pays for nothing that no one hears.
TEST_F(DescribedPictureTest, SamplesAFewTimesASecondWhileShownAndListenedToOnly)
{
    const int unheard = samples;
    QTest::qWait(2 * ui::DescribedPicture::samplePeriodMs + 50);
    // Accessibility is off, so no timer samples.
    EXPECT_EQ(samples, unheard) << "no screen reader listens";

    state.description = QStringLiteral("Παλμός στη χάντρα 30.");
    AccessEvents listening;
    // Switching accessibility on refreshes the description at once, before any timer period
    // passes.
    EXPECT_EQ(picture.holder().accessibleDescription(), QStringLiteral("Παλμός στη χάντρα 30."))
        << "a screen reader that starts listening reads the picture as it is";
    const int before = samples;
    QTest::qWait(3 * ui::DescribedPicture::samplePeriodMs + 100);
    const int whileShown = samples - before;
    // Three periods plus 100 ms should give two to five samples, allowing for timer start and
    // jitter.
    EXPECT_GE(whileShown, 2);
    EXPECT_LE(whileShown, 5);

    form.hide();
    const int hidden = samples;
    QTest::qWait(2 * ui::DescribedPicture::samplePeriodMs + 50);
    // Once the form is hidden, sampling stops even though accessibility is still on.
    EXPECT_EQ(samples, hidden);
}

// A key moment is told once through the notification, with the read-out
// and the description at that moment; the focused control keeps its own
// description, so that "where am I" never reads an old run's end.
TEST_F(DescribedPictureTest, AKeyMomentIsAnnouncedWithTheReadOutAndDescriptionAndChangesNoDescription)
{
    // The button's description is set beforehand to check later that tell never rewrites it.
    button->setAccessibleDescription(QStringLiteral("υπολογίζει και παίζει"));
    AccessEvents events;
    state.description = QStringLiteral("Παλμός στη χάντρα 20.");
    state.readout = QStringLiteral("u1(0)=0.12sta=-1");
    // By default the text is the message, then "Ένδειξη: " with the read-out and a full stop, then
    // the fresh description. Passing false on the next call sends the message alone.
    picture.tell(QStringLiteral("Παύση. Γραμμή 250, χρόνος 150.00."));
    picture.tell(QStringLiteral("Ταχύτητα ×2."), false);

    EXPECT_EQ(AccessEvents::announcements(),
              QStringList({QStringLiteral("Παύση. Γραμμή 250, χρόνος 150.00. Ένδειξη: u1(0)=0.12sta=-1. Παλμός στη "
                                          "χάντρα 20."),
                           QStringLiteral("Ταχύτητα ×2.")}));
    EXPECT_EQ(button->accessibleDescription(), QStringLiteral("υπολογίζει και παίζει"));
    // Any description change must belong to the holder. The loop passes if there are none.
    for (const AccessEvents::Sent& changed : AccessEvents::ofType(QAccessible::DescriptionChanged)) {
        EXPECT_EQ(changed.object, &picture.holder()) << "only the picture's own description follows it";
    }
    // tell sampled the state, so the holder now carries the new description.
    EXPECT_EQ(picture.holder().accessibleDescription(), QStringLiteral("Παλμός στη χάντρα 20."));
    EXPECT_EQ(QApplication::focusWidget(), button);
}

TEST_F(DescribedPictureTest, AMomentWithoutAReadOutTellsTheDescription)
{
    AccessEvents events;
    // With an empty read-out, the label part is left out and the description follows the message
    // directly.
    state.readout.clear();
    picture.tell(QStringLiteral("Λύση με ω = 1,80: 157 σαρώσεις."));
    EXPECT_EQ(AccessEvents::announcements(),
              QStringList{QStringLiteral("Λύση με ω = 1,80: 157 σαρώσεις. Η χορδή ηρεμεί.")});
}

} // namespace
