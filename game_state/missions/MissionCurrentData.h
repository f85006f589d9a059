#pragma once

class mission_tableRow;

// The running state of one achievement group.
class MissionCurrentData {
public:
    // Every level claimed.
    bool bComplete = false;
    // The notice of the current level's target has been shown.
    bool bShowNotice = false;
    // The mission_table row of the current level; null when the table has none for it.
    const mission_tableRow* info = nullptr;
};
