#pragma once

// The design of the main window's last Calculate, computed on a thread of its own so that the
// design window opens at once and stays responsive while the room's light model, the design
// and the proposal search are worked out (tens of milliseconds in an office, far more in a
// large hall).

#include "design/design_view.h"

#include <QObject>

#include <filesystem>
#include <memory>
#include <thread>

namespace zorvel {

class DesignComputation : public QObject {
    Q_OBJECT
public:
    // Starts the computation at once, with the type's photometry `photometry` or, when it is
    // null, that read from the type's photometric file in the database `databaseFolder`. The
    // thread reads only its own copies of these and the photometry, which nobody changes once
    // prepared.
    DesignComputation(design::LastCalculation calculation,
                      std::shared_ptr<const design::TypePhotometry> photometry,
                      std::filesystem::path databaseFolder, QObject* parent = nullptr);
    // Asks a running computation to stop (the proposal search ends before its next design)
    // and waits for its thread: whatever design is being computed is finished first.
    ~DesignComputation() override;

    DesignComputation(const DesignComputation&) = delete;
    DesignComputation& operator=(const DesignComputation&) = delete;

    // The design, once `finished` has come: handed over once. Null when it could not be
    // computed (memory ran out).
    std::unique_ptr<design::DesignView> TakeView();

signals:
    // On this object's thread (the window's), through its event queue.
    void finished();

private:
    void Run(std::stop_token stop);

    const design::LastCalculation calculation_;
    const std::shared_ptr<const design::TypePhotometry> photometry_;
    const std::filesystem::path databaseFolder_;
    // Written by the thread before it queues `finished`; read only after `finished` has come.
    std::unique_ptr<design::DesignView> view_;
    std::jthread thread_; // last: started once everything above is in place
};

} // namespace zorvel
