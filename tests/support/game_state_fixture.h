#pragma once
// The fixture of tests that read or write the game state: each test starts
// and ends with every record of the session's two lists
// (state/session_records.h) as at program start (empty), and with the tables a session reads (item types, item
// conditions, class skills) built as at start-up, so that a test may stage a
// record of them without leaving it for the next test.
#include <gtest/gtest.h>

#include "data/item_type.h"

// Every record of both lists back to its start.
void ResetGameStateRecords();
// The item type, item condition and class skill tables built afresh.
void BuildSessionTables();

// The item type table has no setter; its storage is not const, so a test may
// stage the few records it needs (the fixture builds the table afresh after).
inline ItemType& StageItemType(int id) { return const_cast<ItemType&>(GetItemType(id)); }

class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildSessionTables();
        ResetGameStateRecords();
    }
    void TearDown() override {
        ResetGameStateRecords();
        BuildSessionTables();
    }
};
