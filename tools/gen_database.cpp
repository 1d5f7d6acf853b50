// zorvel_gen_database OUTDIR: writes the sample luminaire database (catalogue, lamp lists,
// utilization tables and EULUMDAT files) into OUTDIR. The tables and the EULUMDAT files are
// computed from each type's photometric data.
#include "tools/sample_database/sample_database.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zorvel_gen_database OUTDIR\n";
        return 2;
    }
    try {
        zorvel::tools::WriteSampleDatabase(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "zorvel_gen_database: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
