#include "photometry/formats/output_check.h"

#include "photometry/formats/photometry_error.h"
#include "photometry/light_distribution.h"

#include <cstdio>

namespace zorvel::photometry {

void RefuseImplausibleOutput(const PhotometricData& data, const std::string& fileName) {
    if (data.absolute) {
        return;
    }
    const LightOutput output = LightOutputRatios(data);
    const double total = output.downward + output.upward;
    if (!(total <= MaxLightOutputRatio)) {
        char percent[32];
        std::snprintf(percent, sizeof percent, "%.0f", total * 100);
        throw PhotometryError(fileName, 0,
                              {std::string("light output ratio of ") + percent +
                                   " %: the lamp flux does not match the intensities",
                               std::string("световой поток ламп не согласуется с силами света: "
                                           "КПД светильника получается ") +
                                   percent + " %"});
    }
}

} // namespace zorvel::photometry
