#include "ui/design_computation.h"

#include <exception>
#include <utility>

namespace zorvel {

DesignComputation::DesignComputation(design::LastCalculation calculation,
                                     std::shared_ptr<const design::TypePhotometry> photometry,
                                     std::filesystem::path databaseFolder, QObject* parent)
    : QObject(parent), calculation_(std::move(calculation)), photometry_(std::move(photometry)),
      databaseFolder_(std::move(databaseFolder)),
      thread_([this](std::stop_token stop) { Run(std::move(stop)); }) {}

DesignComputation::~DesignComputation() {
    // Before any member the thread reads is destroyed; a `finished` it queued meanwhile is
    // dropped with this object.
    thread_.request_stop();
    thread_.join();
}

std::unique_ptr<design::DesignView> DesignComputation::TakeView() {
    return std::move(view_);
}

void DesignComputation::Run(std::stop_token stop) {
    try {
        std::shared_ptr<const design::TypePhotometry> photometry = photometry_;
        if (photometry == nullptr) {
            photometry = std::make_shared<const design::TypePhotometry>(
                design::LoadTypePhotometry(databaseFolder_, calculation_.type));
        }
        view_ = std::make_unique<design::DesignView>(
            design::ComputeDesignView(calculation_, std::move(photometry), nullptr, true, stop));
    } catch (const std::exception&) {
        view_.reset(); // memory ran out: the window says the design could not be computed
    }
    if (stop.stop_requested()) {
        return; // nobody waits for it any more
    }
    // Queued to this object's thread: posting an event is safe from any thread, and the event
    // goes with the object if it is destroyed first.
    QMetaObject::invokeMethod(this, &DesignComputation::finished, Qt::QueuedConnection);
}

} // namespace zorvel
