// A whole-record save as the game makes it at every coin and item change:
// DataManager::SaveGameData serialises the record of a long game (every stage,
// music and figurine obtained, the stock lists full, every card turned), writes
// it beside the file, flushes it to the disk, renames it over the file and
// flushes the folder. Each repetition is one save; the median is the figure.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "state/Catalogue.h"
#include "state/DataManager.h"
#include "state/ItemCode.h"
#include "state/SaveFile.h"

namespace {

void fillLongGame(GameData& d) {
    d.Tutorial = d.Tutorial2 = d.Tutorial3 = true;
    d.Coin = 987;
    d.HighScore = 41;
    d.Pop = 123456;
    d.Slot = {"", "D02", "D05", "D07", "D09", "D25", "D40", "B03", "C05"};
    for (int n = 1; n <= kPackCount; ++n) {
        d.Blist[size_t(n)] = d.Clist[size_t(n)] = 3;
        d.BGet[size_t(n)] = d.CGet[size_t(n)] = 3;
        d.BItemList.push_back(itemCode(kStage, n));
        d.CItemList.push_back(itemCode(kMusic, n));
    }
    for (int n = 1; n <= kPackCount * kFigurinesPerPack; ++n) {
        d.Dlist[size_t(n)] = 12;
        d.DGet[size_t(n)] = 12;
        d.CardList[size_t(n)] = true;
        d.DItemList.push_back(itemCode(kFigurine, n));
    }
    d.SlotVol = {0, -3.5f, -12, -7.25f, 0, -20, -1, -6, -9.5f};
}

void BM_WholeRecordSave(benchmark::State& state) {
    const auto root = std::filesystem::temp_directory_path() / "plumtik-bench-save";
    std::filesystem::remove_all(root);
    DataManager::configure({(root / "data").string(), (root / "cache").string()});
    fillLongGame(DataManager::Instance().gameData());
    for (auto _ : state) DataManager::Instance().SaveGameData();
    state.counters["bytes"] =
        double(std::filesystem::file_size(DataManager::Instance().savePath()));
    DataManager::reset();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_WholeRecordSave)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(300)
    ->ComputeStatistics("max",
                        [](const std::vector<double>& v) {
                            return *std::max_element(v.begin(), v.end());
                        })
    ->ReportAggregatesOnly(true);

// The serialising part alone, to tell it from the disk's.
void BM_RecordToSaveText(benchmark::State& state) {
    GameData d = newGameRecord();
    fillLongGame(d);
    for (auto _ : state) benchmark::DoNotOptimize(toSaveText(d));
}
BENCHMARK(BM_RecordToSaveText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
