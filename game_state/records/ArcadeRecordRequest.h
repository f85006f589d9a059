#pragma once

#include <cstdint>
#include <string>

#include "platform/text/Json.h"

// The body of one arcade play record, written compact with its keys in declared order.
class ArcadeRecordRequest {
public:
    int32_t score = 0;
    // The survivor's id (its character row) and grade.
    int32_t character = 0;
    int32_t grade = 0;
    // Weapon type 0 to 3.
    int32_t weapon = 0;
    std::string nickname;
};

CAMPZ_JSON_RECORD(ArcadeRecordRequest, score, character, grade, weapon, nickname)
