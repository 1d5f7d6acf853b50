// zorvel_draw_pictures OUTDIR: draws the picture of each luminaire type of the sample database
// and saves it as OUTDIR/<picture file name> (JPEG).
#include "tools/pictures/luminaire_drawings.h"
#include "tools/sample_database/sample_database.h"
#include "tools/sample_photometry/sample_luminaires.h"

#include <QCoreApplication>
#include <QImage>

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zorvel_draw_pictures OUTDIR\n";
        return 2;
    }
    QCoreApplication app(argc, argv); // image format plugins
    const std::filesystem::path outDir = argv[1];
    const auto luminaires = zorvel::photometry::SampleLuminaires();
    const auto drawings = zorvel::pictures::LuminaireDrawings();
    if (luminaires.size() != drawings.size()) {
        std::cerr << "zorvel_draw_pictures: " << luminaires.size() << " types but "
                  << drawings.size() << " drawings\n";
        return 1;
    }
    std::filesystem::create_directories(outDir);
    for (std::size_t i = 0; i < luminaires.size(); ++i) {
        const auto path = outDir / zorvel::tools::PictureFileName(luminaires[i]);
        if (!drawings[i]().save(QString::fromStdString(path.string()), "JPEG", 92)) {
            std::cerr << "zorvel_draw_pictures: cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
