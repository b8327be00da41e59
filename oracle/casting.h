// The four casting methods: chance into one line value, paced by waits and
// the wiping of the line's placeholders.
#pragma once

namespace app {
struct ProgramState;
struct Env;
} // namespace app

namespace oracle {

enum CastingMethod : int { StengelA = 1, StengelZ = 2, Muenzen = 3, Easy = 4 };

// Waits for the line pause (or a click in click mode), then wipes pairs of
// placeholders at row CurrentRow with a step pause after each of the three
// steps; the stalk methods wipe only pair k, the others all three.
void OperationWait(app::ProgramState& s, app::Env& env, int k);

// Fills CastRecord[CurrentLine] with 6..9 using CurrentSettings.method; a
// method outside 1..4 leaves the entry as it is.
void CastLine(app::ProgramState& s, app::Env& env);

} // namespace oracle
