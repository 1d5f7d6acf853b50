#include "ranking/ranking_run.h"

#include "ranking/ranking_order.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace zorvel::ranking {

RankingRun::RankingRun(RankingRequest request, std::shared_ptr<PhotometryStore> store,
                       unsigned threads)
    : request_(std::move(request)), store_(std::move(store)) {
    if (threads == 0) {
        threads = std::max(1u, std::thread::hardware_concurrency());
    }
    // No more workers than types; a worker with nothing to do would only come and go.
    threads = std::min<unsigned>(threads, std::max<std::size_t>(1, request_.catalogue.size()));
    store_->BeginRound(request_.databaseFolder);
    workersLeft_ = static_cast<int>(threads);
    workers_.reserve(threads);
    for (unsigned k = 0; k < threads; ++k) {
        workers_.emplace_back([this] { Work(); });
    }
}

RankingRun::~RankingRun() {
    Stop();
    workers_.clear(); // joins
}

void RankingRun::Stop() {
    stop_ = true;
}

void RankingRun::Work() {
    std::call_once(roomPrepared_, [this] { room_ = PrepareRoom(request_.room); });
    const int count = TypeCount();
    for (int type = nextType_++; type < count && !stop_; type = nextType_++) {
        std::vector<RankingRow> rows =
            RankType(room_, request_.databaseFolder, type,
                     request_.catalogue[static_cast<std::size_t>(type)], *store_, stop_);
        if (stop_) {
            break; // a type cut short is not shown as if it were whole
        }
        {
            const std::lock_guard lock(mutex_);
            std::move(rows.begin(), rows.end(), std::back_inserter(ready_));
        }
        ++typesDone_;
    }
    const std::lock_guard lock(mutex_);
    if (--workersLeft_ == 0) {
        if (!stop_) {
            store_->Prune();
        }
        finished_.notify_all();
    }
}

std::vector<RankingRow> RankingRun::TakeRows() {
    const std::lock_guard lock(mutex_);
    return std::exchange(ready_, {});
}

void RankingRun::Wait() {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return workersLeft_ == 0; });
}

std::vector<RankingRow> RankCatalogue(RankingRequest request,
                                      std::shared_ptr<PhotometryStore> store) {
    RankingRun run(std::move(request), std::move(store));
    run.Wait();
    std::vector<RankingRow> rows = run.TakeRows();
    std::sort(rows.begin(), rows.end(), RanksBefore);
    return rows;
}

} // namespace zorvel::ranking
