#pragma once
// The 34 province-level administrative regions by the first two digits of their
// division code (GB/T 2260), which open both an ID card number and the registering
// authority's division in a unified social credit code. Each name is a string key:
// the page's tables hold it in both languages.
#include <array>
#include <string_view>

namespace tallyfold {

struct ProvinceRegion {
  std::string_view code;     // two digits, "11" to "82"
  std::string_view nameKey;  // string key of the region's name
};

inline constexpr std::array<ProvinceRegion, 34> provinceRegions{{
    {"11", "valProvinceBeijing"},   {"12", "valProvinceTianjin"},       {"13", "valProvinceHebei"},
    {"14", "valProvinceShanxi"},    {"15", "valProvinceInnerMongolia"}, {"21", "valProvinceLiaoning"},
    {"22", "valProvinceJilin"},     {"23", "valProvinceHeilongjiang"},  {"31", "valProvinceShanghai"},
    {"32", "valProvinceJiangsu"},   {"33", "valProvinceZhejiang"},      {"34", "valProvinceAnhui"},
    {"35", "valProvinceFujian"},    {"36", "valProvinceJiangxi"},       {"37", "valProvinceShandong"},
    {"41", "valProvinceHenan"},     {"42", "valProvinceHubei"},         {"43", "valProvinceHunan"},
    {"44", "valProvinceGuangdong"}, {"45", "valProvinceGuangxi"},       {"46", "valProvinceHainan"},
    {"50", "valProvinceChongqing"}, {"51", "valProvinceSichuan"},       {"52", "valProvinceGuizhou"},
    {"53", "valProvinceYunnan"},    {"54", "valProvinceTibet"},         {"61", "valProvinceShaanxi"},
    {"62", "valProvinceGansu"},     {"63", "valProvinceQinghai"},       {"64", "valProvinceNingxia"},
    {"65", "valProvinceXinjiang"},  {"71", "valProvinceTaiwan"},        {"81", "valProvinceHongKong"},
    {"82", "valProvinceMacao"},
}};

// The region whose code opens `divisionCode`: provinceRegionOf("110105")->nameKey ==
// "valProvinceBeijing". Null when its first two characters name no region.
const ProvinceRegion* provinceRegionOf(std::string_view divisionCode);

}  // namespace tallyfold
