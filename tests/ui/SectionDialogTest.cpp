// The section-search dialog: what it shows for the options, and what
// "Primijeni" hands back.
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

#include "ui/InputRules.h"
#include "ui/SectionDialog.h"

namespace {
TTimberInput DefaultInput() {
    TTimberInput in;
    ReadInputTexts(DefaultInputTexts(), in);
    return in;
}

TEST(SectionDialog, ShowsTheChoiceAndAppliesTheSelectedSection) {
    QWidget parent;
    TSectionCandidate applied;
    bool kept = true;
    int calls = 0;
    const TSectionDialog d =
        CreateSectionDialog(&parent, DefaultInput(), [&](const TSectionCandidate& c, bool k) {
            applied = c;
            kept = k;
            ++calls;
        });
    EXPECT_EQ(d.LblChoice->text().toStdString(),
              "b × h = 100 × 280 mm, eta_max = 0,921 (5.7 Izvijanje z + savijanje)");
    ASSERT_EQ(d.LbSections->count(), 5);
    EXPECT_EQ(d.LbSections->item(0)->text(), d.LblChoice->text());
    // A picture of the dialog to look at, beside the window's pictures.
    QDir().mkpath(LAMVERA_TEST_OUTPUT);
    EXPECT_TRUE(d.Dialog->grab().save(LAMVERA_TEST_OUTPUT "/section_dialog.png"));

    d.LbSections->setCurrentRow(1); // the user prefers the next larger section
    const std::string second = d.LbSections->item(1)->text().toStdString();
    d.BtnApply->click();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(kept);
    EXPECT_EQ(second.rfind("b × h = " + std::to_string(int(applied.B)) + " × " +
                               std::to_string(int(applied.H)) + " mm",
                           0),
              0u);
}

TEST(SectionDialog, OptionsSearchAgain) {
    QWidget parent;
    TTimberInput in = DefaultInput();
    in.B = 130;
    const TSectionDialog d =
        CreateSectionDialog(&parent, in, [](const TSectionCandidate&, bool) {});
    d.ChkKeepWidth->setChecked(true);
    EXPECT_EQ(d.LblChoice->text().left(14).toStdString(), "b × h = 130 × ");

    d.EdMaxH->setText("x");
    EXPECT_EQ(d.LblChoice->text().toStdString(), "Neispravan broj u polju: Najveća visina");
    EXPECT_FALSE(d.BtnApply->isEnabled());
    EXPECT_EQ(d.LbSections->count(), 0);

    d.EdMaxH->setText("100"); // no solid height between 130 and 100
    EXPECT_EQ(d.LblChoice->text().toStdString(),
              "Uz zadane uvjete nema nijednog presjeka iz kataloga.");
    EXPECT_FALSE(d.BtnApply->isEnabled());

    d.EdMaxH->setText("");
    EXPECT_TRUE(d.BtnApply->isEnabled());
}
} // namespace
