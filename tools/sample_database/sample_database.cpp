#include "tools/sample_database/sample_database.h"

#include "tools/sample_database/sample_ldt.h"

#include <fstream>
#include <stdexcept>

namespace zorvel::tools {

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace

std::string TableFileName(const photometry::SampleLuminaire& luminaire) {
    return luminaire.fileStem + ".TBL";
}

std::string LampFileName(const photometry::SampleLuminaire& luminaire) {
    return luminaire.fileStem + ".LMP";
}

std::string PictureFileName(const photometry::SampleLuminaire& luminaire) {
    return luminaire.fileStem + ".JPG";
}

LuminaireCatalogue SampleCatalogue(const std::vector<photometry::SampleLuminaire>& luminaires) {
    LuminaireCatalogue rows;
    for (const auto& luminaire : luminaires) {
        rows.push_back({luminaire.displayName, TableFileName(luminaire), LampFileName(luminaire),
                        PictureFileName(luminaire), luminaire.avgToMinRatio});
    }
    return rows;
}

void WriteSampleDatabase(const std::filesystem::path& outDir) {
    const auto luminaires = photometry::SampleLuminaires();
    const std::filesystem::path dbase = outDir / DatabaseFolderName;
    std::filesystem::create_directories(dbase);
    WriteFile(outDir / CatalogueFileName, CatalogueFileText(SampleCatalogue(luminaires)));
    for (const auto& luminaire : luminaires) {
        WriteFile(dbase / LampFileName(luminaire), LampListFileText(luminaire.lamps));
        WriteFile(dbase / TableFileName(luminaire),
                  TableFileText(photometry::ComputeFactorTable(luminaire)));
        WriteFile(dbase / PhotometricFileName(luminaire), SampleLdtText(luminaire));
    }
}

} // namespace zorvel::tools
