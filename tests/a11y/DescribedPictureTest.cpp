// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/DescribedPicture.h"
#include "ActiveWindow.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QAccessible>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class DescribedPictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(makeActive(form));
        button->setFocus();
    }

    ui::Form form{"picture", "Εικόνα", {60, 315, 4680, 3225}};
    QPushButton* button = ui::addButton(form, "Command1", QStringLiteral("Ξεκίνα"), {240, 0, 1215, 495});
    ui::PictureState state{QStringLiteral("Η χορδή ηρεμεί."), QStringLiteral("Ένδειξη"), QStringLiteral("u1(0)=0.00"),
                           false};
    int samples = 0;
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
    EXPECT_FALSE(holder.focusPolicy() & Qt::TabFocus) << "Tab never lands on an invisible stop";
    EXPECT_TRUE(holder.toolTip().contains(QStringLiteral("F6")));
}

TEST_F(DescribedPictureTest, F6GoesToTheDescriptionAndBack)
{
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
    picture.refresh();
    EXPECT_EQ(samples, before + 1);
    EXPECT_EQ(picture.holder().accessibleDescription(), QStringLiteral("Παλμός στη χάντρα 30."));
}

TEST_F(DescribedPictureTest, SamplesAFewTimesASecondWhileShownAndNotWhileHidden)
{
    const int before = samples;
    QTest::qWait(3 * ui::DescribedPicture::samplePeriodMs + 100);
    const int whileShown = samples - before;
    EXPECT_GE(whileShown, 2);
    EXPECT_LE(whileShown, 5);

    form.hide();
    const int hidden = samples;
    QTest::qWait(2 * ui::DescribedPicture::samplePeriodMs + 50);
    EXPECT_EQ(samples, hidden);
}

TEST_F(DescribedPictureTest, AStoppingRunTellsTheReadOutAndDescriptionOnTheFocusedControl)
{
    button->setAccessibleDescription(QStringLiteral("υπολογίζει και παίζει"));
    state.running = true;
    picture.refresh();
    EXPECT_EQ(button->accessibleDescription(), QStringLiteral("υπολογίζει και παίζει")) << "nothing while it runs";

    state.running = false;
    state.description = QStringLiteral("Παλμός στη χάντρα 20.");
    state.readout = QStringLiteral("u1(0)=0.12sta=-1");
    picture.refresh();
    EXPECT_EQ(button->accessibleDescription(), QStringLiteral("Ένδειξη: u1(0)=0.12sta=-1. Παλμός στη χάντρα 20."));

    picture.refresh();
    EXPECT_EQ(button->accessibleDescription(), QStringLiteral("Ένδειξη: u1(0)=0.12sta=-1. Παλμός στη χάντρα 20."))
        << "told once, and kept while the focus stays";

    ASSERT_TRUE(pressOnFocus(Qt::Key_F6));
    EXPECT_EQ(button->accessibleDescription(), QStringLiteral("υπολογίζει και παίζει")) << "its own once left";
    EXPECT_EQ(picture.holder().accessibleDescription(), QStringLiteral("Παλμός στη χάντρα 20."));
}

TEST_F(DescribedPictureTest, AStopWhileTheDescriptionHasFocusTellsItThere)
{
    state.running = true;
    picture.refresh();
    ASSERT_TRUE(pressOnFocus(Qt::Key_F6));
    state.running = false;
    picture.refresh();
    EXPECT_EQ(picture.holder().accessibleDescription(), QStringLiteral("Ένδειξη: u1(0)=0.00. Η χορδή ηρεμεί."));
    ASSERT_TRUE(pressOnFocus(Qt::Key_F6));
    EXPECT_EQ(picture.holder().accessibleDescription(), QStringLiteral("Η χορδή ηρεμεί."));
}

} // namespace
