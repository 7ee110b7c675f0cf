// A quantity far longer than Qt's default field limit, pasted into a page:
// computed from the whole text, or refused with the whole text quoted.
#include "sections/rails.h"
#include "support/fixture.h"
#include "support/page_script.h"

namespace {

QString U(const char16_t* text) { return QString::fromUtf16(text); }

class LongQuantity : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        r = test::OpenPage(*ui, form, sections::kRailwayRailPage);
        ui->pick(r.list, U(u"Р-8"));  // 8,42 kg per metre
    }
    void Paste(const QString& text) { ui->paste(r.quantity, text); }
    test::PageRoles r;
};

TEST_F(LongQuantity, APastedQuantityIsComputedWhole) {
    const struct {
        const char* label;
        QString pasted;
        QString result;
    } cases[] = {
        {"an exponent beyond the old limit", QString(32766, u'0') + "1e5", "842000"},
        {"leading blanks up to the old limit", QString(32767, u' ') + "2", "16,84"},
        {"a sign and digits beyond the old limit", "-" + QString(40000, u'0') + "2,5", "-21,05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Paste(c.pasted);
        ASSERT_EQ(ui->text(r.quantity), c.pasted);
        ui->click(r.calculate);
        EXPECT_EQ(ui->text(r.result), c.result);
    }
}

TEST_F(LongQuantity, ALongInvalidQuantityIsRefusedWithTheWholeText) {
    ui->type(r.quantity, "2");
    ui->click(r.calculate);
    ASSERT_EQ(ui->text(r.result), "16,84");
    // Cut at 32767 characters, the first would read as 0 and the last as 1.
    for (const QString& pasted :
         {QString(32767, u'0') + "x", QString(50000, u'1') + " 1", "1" + QString(40000, u' ') + "0"}) {
        SCOPED_TRACE(pasted.size());
        Paste(pasted);
        ASSERT_EQ(ui->text(r.quantity), pasted);
        ui->expectBox();
        ui->click(r.calculate);
        const auto seen = ui->boxes();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].text == "'" + pasted + "' is not a valid floating point value.")
            << "the box shows " << seen[0].text.size() << " characters";
        EXPECT_EQ(ui->text(r.result), "16,84");
    }
}

}  // namespace
