#include "dbtool/run.h"

#include "dbtool/arguments.h"
#include "dbtool/commands.h"
#include "dbtool/terminal_text.h"
#include "dbtool/usage_text.h"

#include <exception>
#include <new>

namespace zorvel::dbtool {

namespace {

int Dispatch(const CommandContext& context) {
    switch (context.arguments.command) {
    case Command::Help:
        context.out << UsageText();
        return 0;
    case Command::Version:
        context.out << VersionText() << '\n';
        return 0;
    case Command::Check:
        return RunCheck(context);
    case Command::List:
        return RunList(context);
    case Command::Show:
        return RunShow(context);
    case Command::Import:
        return RunImport(context);
    case Command::Cu:
        return RunCu(context);
    case Command::Init:
        return RunInit(context);
    case Command::Ugr:
        return RunUgr(context);
    }
    return 2;
}

} // namespace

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
            err << "Run \"zorvel-db --help\" for the usage.\n";
        }
        return 2;
    }
    try {
        const CommandContext context{arguments, environment, out};
        const int status = Dispatch(context);
        out.flush();
        return status;
    } catch (const std::bad_alloc&) {
        err << "zorvel-db: out of memory\n";
    } catch (const std::exception& error) {
        err << "zorvel-db: " << TerminalText(error.what()) << '\n';
    }
    return 1;
}

} // namespace zorvel::dbtool
