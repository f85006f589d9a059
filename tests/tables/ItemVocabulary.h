#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace campz::test {

// The reward item ids that every reward table and the reward screens share, with the localisation term
// of each item's name and the position of its picture.
struct ItemTerm {
    std::string term;
    int32_t img_index;
};

inline const std::map<int32_t, ItemTerm>& ItemVocabulary() {
    static const std::map<int32_t, ItemTerm> items = {
        {101, {"병뚜껑", 0}},      {102, {"식량", 1}},      {103, {"식수", 2}},
        {104, {"자재", 3}},        {105, {"가솔린", 4}},    {106, {"파츠", 5}},
        {107, {"혈청", 6}},        {108, {"철조망", 7}},    {201, {"전투복", 8}},
        {202, {"수류탄", 9}},      {203, {"나이프", 10}},   {204, {"각성제", 11}},
        {205, {"보정기", 12}},     {206, {"대형탄창", 13}}, {207, {"레이저 스코프", 14}},
        {208, {"수직손잡이", 15}}, {301, {"전투교본", 16}}, {401, {"브론즈뱃지", 19}},
        {402, {"실버뱃지", 18}},   {403, {"골드뱃지", 17}},
    };
    return items;
}

}  // namespace campz::test
