#pragma once

// The choice of a luminaire for a room, run over a whole catalogue on all processors: each
// type's rows are handed over as soon as they are made, and the run stops at once when asked.

#include "db/files/catalogue.h"
#include "ranking/photometry_store.h"
#include "ranking/ranking_row.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zorvel::ranking {

// What a ranking is made of: the database, its catalogue as listed, and the room.
struct RankingRequest {
    std::filesystem::path databaseFolder;
    LuminaireCatalogue catalogue;
    RankingRoom room;
};

class RankingRun {
public:
    // Starts the ranking on `threads` worker threads (0: one for each processor). The store
    // keeps each type's photometry for later runs.
    RankingRun(RankingRequest request, std::shared_ptr<PhotometryStore> store,
               unsigned threads = 0);
    // Stops the work and waits for the workers, each of which ends after the row it is making.
    ~RankingRun();
    RankingRun(const RankingRun&) = delete;
    RankingRun& operator=(const RankingRun&) = delete;

    // Asks the workers to stop after the row each is making; returns at once.
    void Stop();
    bool Stopped() const { return stop_; }

    // The rows finished since the last call, whole types at a time.
    std::vector<RankingRow> TakeRows();
    // Types whose rows are all made (or stopped), of TypeCount.
    int TypesDone() const { return typesDone_; }
    int TypeCount() const { return static_cast<int>(request_.catalogue.size()); }
    // Every worker has ended: all types are done, or the run was stopped.
    bool Finished() const { return workersLeft_ == 0; }
    // Waits until Finished.
    void Wait();

private:
    void Work();

    const RankingRequest request_;
    // Made once for the whole run, by the first worker (some tens of ms: the room's response is
    // solved then), so that whoever starts the run is not kept waiting; the others wait for it.
    std::once_flag roomPrepared_;
    PreparedRoom room_;
    std::shared_ptr<PhotometryStore> store_;
    std::atomic<bool> stop_{false};
    std::atomic<int> nextType_{0};
    std::atomic<int> typesDone_{0};
    std::atomic<int> workersLeft_{0};

    mutable std::mutex mutex_;
    std::condition_variable finished_;
    std::vector<RankingRow> ready_;

    std::vector<std::jthread> workers_; // last: started once everything above is in place
};

// The whole ranking of `request`, made on all processors, in the default order (RanksBefore).
std::vector<RankingRow> RankCatalogue(RankingRequest request,
                                      std::shared_ptr<PhotometryStore> store);

} // namespace zorvel::ranking
