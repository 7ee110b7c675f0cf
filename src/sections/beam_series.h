#pragma once
// The beam series page: one designation list whose items and table follow the
// series chosen in a second radio group.

#include <array>

#include "pages/calcpage.h"

namespace sections {

struct BeamSeries {
    const char* item;  // the series' item in RadioGroup3
    const char* statusTitle;
    calc::TMassTable table;
};
extern const std::array<BeamSeries, 5> kBeamSeries;

class BeamSeriesPage : public pages::OneKeyPage {
    Q_OBJECT
public:
    using OneKeyPage::OneKeyPage;

protected:
    void buildLeading() override;
    calc::TMassTable table() const override;
    QString statusTitle() const override;

private:
    void RadioGroup3Click();
    const BeamSeries& series() const;

    platform::TRadioGroup* series_ = nullptr;
};

extern const pages::PageDescription kBeamSeriesPage;  // abcPage3

}  // namespace sections
