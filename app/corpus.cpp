#include "app/corpus.h"

#include "app/program_state.h"
#include "app/tables.h"

namespace app {

std::optional<std::string> LoadTextCorpus(ProgramState& s, FileSource& files)
{
    FillTables(s);
    const auto& name = s.FileNameTable;
    auto present = [&](int entry) { return !name[entry].empty() && files.Exists(name[entry]); };

    if (!s.TaoOnlyStart) {
        for (int required : {0, 4})
            if (!files.Exists(name[required]))
                return name[required];
        s.Corpus.JudgmentTexts[0] = files.ReadAll(name[0]);
        s.Corpus.LineTexts[0] = files.ReadAll(name[4]);
    }
    // A start that only casts never reads the Tao text; its commands are
    // disabled then rather than showing empty chapters.
    if (!s.IgingOnlyStart && files.Exists(name[8]))
        s.Corpus.TaoText = files.ReadAll(name[8]);
    else
        s.TaoTextMissing = true;
    if (!s.IgingOnlyStart && !s.TaoOnlyStart) {
        // A gap in the numbering still offers the higher translation.
        for (int i = 1; i <= 3; ++i) {
            if (present(i)) {
                s.Corpus.JudgmentTexts[i] = files.ReadAll(name[i]);
                s.JudgmentSetCount = i + 1;
            }
        }
        if (present(10)) {
            s.Corpus.InfoText = files.ReadAll(name[10]);
            s.InfoTextMissing = false;
        }
        for (int i = 5; i <= 7; ++i) {
            if (present(i)) {
                s.Corpus.LineTexts[i - 4] = files.ReadAll(name[i]);
                s.LineTextSetCount = i - 3;
            }
        }
    }
    return std::nullopt;
}

} // namespace app
