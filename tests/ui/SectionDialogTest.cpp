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
#include <QColor>
#include <QBrush>

#include "input/InputRules.h"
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
// A 12 m span with the loads ticked: no solid section passes. The dialog says
// so, proposes glulam, lists the least utilised sections in red under their
// own title, and offers none of them to apply.
TEST(SectionDialog, NoSectionPassesOnATwelveMetreSpan) {
    TInputTexts t = DefaultInputTexts();
    t.Loads = true;
    t.Num[nfSpan] = "12";
    t.Num[nfGk] = "2";
    t.Num[nfQk] = "3";
    TTimberInput in;
    ReadInputTexts(t, in);
    QWidget parent;
    int calls = 0;
    const TSectionDialog d =
        CreateSectionDialog(&parent, in, [&](const TSectionCandidate&, bool) { ++calls; });
    EXPECT_EQ(d.LblChoice->text().toStdString(),
              "Nijedan presjek iz kataloga punog drva (do 300 × 300 mm) ne zadovoljava.\n"
              "Prijedlog: lijepljeno lamelirano drvo (klasa GL u polju \"Klasa čvrstoće\"), "
              "s visinama presjeka do 2000 mm.");
    EXPECT_EQ(d.LblList->text().toStdString(), "Najmanje iskorišteni presjeci (nijedan ne zadovoljava):");
    ASSERT_EQ(d.LbSections->count(), 5);
    // The largest section is the least utilised; η_max grows down the list.
    EXPECT_EQ(d.LbSections->item(0)->text().left(24).toStdString(), "b × h = 300 × 300 mm, et");
    double last = 0;
    for (int i = 0; i < d.LbSections->count(); ++i) {
        const QString text = d.LbSections->item(i)->text();
        const double eta = text.section("eta_max = ", 1).section(' ', 0, 0).replace(',', '.').toDouble();
        EXPECT_GT(eta, 1.0) << i;
        EXPECT_GE(eta, last) << i;
        last = eta;
        EXPECT_EQ(d.LbSections->item(i)->foreground().color(), QColor(192, 0, 0)) << i;
    }
    EXPECT_FALSE(d.BtnApply->isEnabled());
    d.BtnApply->click();
    EXPECT_EQ(calls, 0);
    QDir().mkpath(LAMVERA_TEST_OUTPUT);
    EXPECT_TRUE(d.Dialog->grab().save(LAMVERA_TEST_OUTPUT "/section_dialog_none_passes.png"));

    // Glulam: no proposal; with a kept width the options are named.
    t.Glulam = true;
    t.Material = 10; // GL24h
    ReadInputTexts(t, in);
    in.Material.Glulam = true;
    in.B = 80;
    const TSectionDialog g = CreateSectionDialog(&parent, in, [](const TSectionCandidate&, bool) {});
    g.ChkKeepWidth->setChecked(true);
    g.EdMaxH->setText("200");
    EXPECT_EQ(g.LblChoice->text().toStdString(),
              "Nijedan presjek iz kataloga lijepljenog lameliranog drva uz zadane uvjete ne zadovoljava.");
    EXPECT_FALSE(g.BtnApply->isEnabled());
    // A passing search gives the list its first title back.
    g.EdMaxH->setText("");
    g.ChkKeepWidth->setChecked(false);
    EXPECT_TRUE(g.BtnApply->isEnabled());
    EXPECT_EQ(g.LblList->text().toStdString(), "Najmanji presjeci koji zadovoljavaju:");
}
} // namespace
