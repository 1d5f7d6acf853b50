#include "ui/design_computation.h"

#include <exception>
#include <utility>

namespace zorvel {

DesignComputation::DesignComputation(design::LastCalculation calculation,
                                     std::shared_ptr<const design::TypePhotometry> photometry,
                                     QObject* parent)
    : QObject(parent), calculation_(std::move(calculation)), photometry_(std::move(photometry)),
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
        view_ = std::make_unique<design::DesignView>(
            design::ComputeDesignView(calculation_, photometry_, nullptr, true, stop));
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
