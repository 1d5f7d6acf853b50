// Fuzzes FieldReader: every field of any input is read up to the end of the data or the first
// error, and each field must keep the reader's promises: well-formed UTF-8 text of at most
// MaxFieldBytes once decoded, whatever the file's coding.
#include "db/files/database_error.h"
#include "db/files/field_reader.h"
#include "fuzz/fuzz_input_file.h"
#include "text/utf8.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zorvel::fuzz::InputFile input;
    const auto& path = input.write(data, size);
    try {
        zorvel::FieldReader reader(path);
        for (int expected = 1;; ++expected) {
            const zorvel::Field field = reader.NextField();
            if (reader.fieldsRead() != expected ||
                field.text.size() > zorvel::FieldReader::MaxFieldBytes ||
                !zorvel::text::IsValidUtf8(field.text) ||
                (field.kind == zorvel::Field::Kind::Empty && !field.text.empty()) ||
                (field.kind != zorvel::Field::Kind::Number && field.number != 0)) {
                std::abort();
            }
        }
    } catch (const zorvel::DatabaseError&) {
    }
    return 0;
}
