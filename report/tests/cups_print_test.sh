#!/usr/bin/env bash
# Prints the sample report on a real spooler: a private CUPS daemon with a cups-pdf queue as the
# default printer, the report sent by the program's own print path, and the PDF that the queue
# writes checked for the page's text.
# Usage: cups_print_test.sh PRINT_REPORT_PROGRAM
# Needs root (cups-pdf runs as root and the daemon serves its own socket) and the packages cups,
# cups-client, printer-driver-cups-pdf and poppler-utils; skips (exit 77) without them.
set -euo pipefail
export PATH=$PATH:/usr/sbin:/sbin

program=${1:?usage: cups_print_test.sh PRINT_REPORT_PROGRAM}
queue=ZorvelPDF
skip() { echo "SKIP: $*"; exit 77; }

[[ $(id -u) -eq 0 ]] || skip "needs root to run cupsd and the cups-pdf backend"
cupsd=$(command -v cupsd || true)
[[ -n $cupsd ]] || cupsd=/usr/sbin/cupsd
[[ -x $cupsd ]] || skip "cupsd is not installed (package cups)"
for tool in lpadmin lpoptions lpstat cupsreject pdftotext pdfinfo; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[[ -x /usr/lib/cups/backend/cups-pdf ]] || skip "the cups-pdf backend is not installed (printer-driver-cups-pdf)"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[[ -f $ppd ]] || skip "$ppd is missing (printer-driver-cups-pdf)"
# cups-pdf reads the settings of queue NAME from this file only.
pdfconf=/etc/cups/cups-pdf-$queue.conf
[[ -d /etc/cups ]] || skip "/etc/cups is missing"

work=$(mktemp -d -t zorvel-cups.XXXXXX)
chmod 755 "$work"
mkdir -p "$work"/{conf,spool,cache,state,tmp,log,out,home,runtime,cups-pdf-spool}
# The filters run as the spooler's unprivileged user and need the temporary folder.
chmod 1777 "$work/tmp" "$work/out" "$work/cups-pdf-spool"
chmod 700 "$work/runtime"
daemon=
cleanup() {
    local status=$?
    if [[ -n $daemon ]] && kill -0 "$daemon" 2>/dev/null; then
        kill "$daemon"
        for _ in $(seq 50); do kill -0 "$daemon" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$daemon" 2>/dev/null || true
    fi
    rm -f "$pdfconf"
    if [[ $status -ne 0 && $status -ne 77 ]]; then
        echo "--- cupsd error log"; cat "$work/log/error_log" 2>/dev/null | tail -40 || true
        echo "--- cups-pdf log"; cat "$work/log/cups-pdf"* 2>/dev/null | tail -40 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

socket=$work/cups.sock
cat >"$work/conf/cups-files.conf" <<CONF
ServerRoot $work/conf
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
TempDir $work/tmp
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
Printcap $work/printcap
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup root
FileDevice No
CONF
cat >"$work/conf/cupsd.conf" <<CONF
Listen $socket
LogLevel info
# Keeps the documents the program submits, so that the test can read what was sent.
PreserveJobFiles Yes
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF
cat >"$pdfconf" <<CONF
Out $work/out
AnonDirName $work/out
Spool $work/cups-pdf-spool
Log $work/log
Grp root
CONF

# Clients (the admin tools and the report program) talk only to this daemon and read no user's
# or system's printer options.
export CUPS_SERVER=$socket
export CUPS_SERVERROOT=$work/conf
export HOME=$work/home
unset LPDEST PRINTER

"$cupsd" -f -c "$work/conf/cupsd.conf" -s "$work/conf/cups-files.conf" &
daemon=$!
for _ in $(seq 100); do
    [[ -S $socket ]] && lpstat -r >/dev/null 2>&1 && break
    sleep 0.1
done
lpstat -r | grep -q "is running" || { echo "FAIL: cupsd did not start"; exit 1; }

# A failing job is dropped instead of stopping the queue, so that the wait below ends.
lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd" -o printer-error-policy=abort-job \
    2>"$work/log/lpadmin" || { cat "$work/log/lpadmin"; exit 1; }
lpadmin -d "$queue"
lpoptions -d "$queue" >/dev/null
[[ $(lpstat -d) == *"$queue"* ]] || { echo "FAIL: $queue is not the default printer"; exit 1; }

QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime "$program" --printer

# The spooler converts and writes the page in the background: wait, bounded, until the queue
# has no job left.
for _ in $(seq 600); do
    lpstat -o "$queue" 2>/dev/null | grep -q . || break
    sleep 0.1
done
if lpstat -o "$queue" 2>/dev/null | grep -q .; then
    echo "FAIL: the job is still in the $queue queue after 60 s"
    lpstat -l -o || true
    exit 1
fi
pdf=$(find "$work/out" -name '*.pdf' -size +0 -print -quit)
[[ -n $pdf ]] || { echo "FAIL: the $queue queue wrote no PDF"; lpstat -W completed -l -o || true; exit 1; }

# ZORVEL_CUPS_KEEP=FOLDER keeps a copy of the printed page for a look.
[[ -n ${ZORVEL_CUPS_KEEP:-} ]] && cp "$pdf" "$ZORVEL_CUPS_KEEP/"

expected=(
    "Zorvel™, версия 2.92c"
    "Расчет количества светильников"
    "Исходные данные:"
    "Размеры помещения: 6,5x9,5x3 м (индекс помещения 1,75)"
    "Высота рабочей поверхности над уровнем пола: 0,8 м"
    "Коэффициенты отражения: 0,7 (потолок), 0,5 (стены), 0,3 (пол)"
    "Нормы освещения: российские (Рабочие кабинеты, офисы)"
    "Создаваемая освещенность: 300 лк"
    "Коэффициент запаса: 1,4"
    "Примененное оборудование:"
    "Тип светильника: ЛПО 2x36 открытый"
    "2 лампы типа ЛБ 36"
    "Световой поток лампы: 2800 лм"
    "Результат расчета:"
    "Требуется 35 светильников."
    "Спасибо за использование Zorvel™."
)
status=0

# What the program sent to the spooler: every line of the page, Cyrillic intact.
submitted=$(find "$work/spool" -name 'd*-001' -print -quit)
if [[ -z $submitted ]]; then
    echo "FAIL: the spooler kept no document of the job"
    status=1
else
    text=$(pdftotext -layout "$submitted" - 2>/dev/null || true)
    for line in "${expected[@]}"; do
        if ! grep -qF -- "$line" <<<"$text"; then
            echo "FAIL: missing from the submitted page: $line"
            status=1
        fi
    done
fi

# What the queue printed: one page with the page's lines. The spooler's PostScript stage
# re-encodes the embedded subset fonts without their Unicode tables, so the printed file's
# letters cannot be read back; its lines and their words can.
pages=$(pdfinfo "$pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
if [[ $pages != 1 ]]; then
    echo "FAIL: the printed report has ${pages:-no} pages"
    status=1
fi
printed=$(pdftotext -raw "$pdf" - 2>/dev/null | tr -d '\f' | awk 'NF {print NF}' | paste -sd' ')
wanted=$(printf '%s\n' "${expected[@]}" | awk 'NF {print NF}' | paste -sd' ')
if [[ $printed != "$wanted" ]]; then
    echo "FAIL: the printed page's lines have $printed words, not $wanted"
    status=1
fi
[[ $status -eq 0 ]] && echo "PASS: the report went through the $queue queue and came out as $(basename "$pdf")"

# A queue that refuses jobs: the program tells the user and ends normally.
if QT_QPA_PLATFORM=offscreen "$program" --spooler-check; then
    cupsreject "$queue"
    set +e
    message=$(QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime "$program" --printer 2>&1)
    refused=$?
    set -e
    if [[ $refused -ne 1 || $message != *"Не удалось напечатать отчет на принтере «$queue»"* ]]; then
        echo "FAIL: a refused job was not reported (exit $refused): $message"
        status=1
    else
        echo "PASS: a job the queue refuses is reported to the user"
    fi
else
    echo "NOTE: built without the CUPS client library: refused jobs are not checked"
fi
exit $status
