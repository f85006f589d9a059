#pragma once

// An enemy's shield, copied from its `enermy_defence` row. The shield's points come from the unit's
// health instead; only the type is kept up to date.
struct EnermyDefenceDataBase {
    int defence_type = 0;
    float health = 500.f;
    float addHealth = 0.1f;
    int count = 10;
    float addCount = 0.1f;
};
