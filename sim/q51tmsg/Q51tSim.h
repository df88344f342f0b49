// Test controls of the JSON message library stand-in. Only tests include this header; the
// product never does.
#pragma once

namespace q51tsim {

// The next q51t_parse_json_msg() of `kind`, whatever its text, stores `record` and returns 0.
// The record is one the test laid out itself; q51t_delete_json_msg() of it calls
// `release(record)`. Records scripted for a kind are handed out in the order scripted.
void scriptRecord(int kind, void *record, void (*release)(void *));
// Forgets the records scripted and not yet handed out (they are released).
void resetScript();

// For the library itself: hands out a scripted record of `kind`, or releases a scripted one.
bool takeScriptedRecord(int kind, void **record);
bool releaseScriptedRecord(void *record);

} // namespace q51tsim
