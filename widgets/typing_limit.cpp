#include "widgets/typing_limit.h"

#include <QLineEdit>
#include <QValidator>

namespace zorvel {

namespace {

// Rejects typing beyond `limit` characters; text written by the program is not validated.
class TypingLimit : public QValidator {
public:
    TypingLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
    State validate(QString& input, int&) const override {
        return input.size() <= limit_ ? Acceptable : Invalid;
    }

private:
    int limit_;
};

} // namespace

void SetTypingLimit(QLineEdit* box, int limit) {
    box->setValidator(new TypingLimit(limit, box));
}

} // namespace zorvel
