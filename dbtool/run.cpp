#include "dbtool/run.h"

#include "dbtool/arguments.h"
#include "dbtool/commands.h"
#include "dbtool/error_text.h"
#include "dbtool/message_text.h"
#include "dbtool/terminal_text.h"
#include "dbtool/usage_text.h"

#include <exception>
#include <new>

namespace zorvel::dbtool {

int RunZorvelDb(const std::vector<std::string>& args, const Environment& environment,
                std::ostream& out, std::ostream& err) {
    Arguments arguments;
    try {
        arguments = ParseArguments(args);
    } catch (const UsageError& error) {
        err << "zorvel-db: " << TerminalText(error.what()) << '\n';
        if (error.wrongWord()) {
            err << '\n' << UsageText();
        } else {
            err << Tr("Run \"zorvel-db --help\" for the usage.") << '\n';
        }
        return 2;
    }
    try {
        const CommandContext context{arguments, environment, out, &err};
        const int status = arguments.command->run(context);
        out.flush();
        return status;
    } catch (const std::bad_alloc&) {
        err << "zorvel-db: " << Tr("out of memory") << '\n';
    } catch (const std::exception& error) {
        err << "zorvel-db: " << TerminalText(ErrorText(error)) << '\n';
    }
    return 1;
}

} // namespace zorvel::dbtool
