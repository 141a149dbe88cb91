#!/usr/bin/env bash
# school-test on the command line: what --check prints and its exit status
# for a good and a bad file, the sealed copy checked like its file, the
# built-in tests exported and checked, and the test file the window takes.
#   school-test-program.sh SCHOOL_TEST
set -uo pipefail
program=$(realpath "$1")
fail() { echo "FAIL: $*" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# Runs the program, keeping its output and status.
run() { out=$("$program" "$@" 2>&1); status=$?; }
expect() { # status output
    [ "$status" = "$1" ] || fail "status $status, not $1: $out"
    [ "$out" = "$2" ] || fail "output differs:
$out
--- expected ---
$2"
}

cat > 'Контрольная 8А.gift' <<'GIFT'
// school-test: оценка 5 = 2
// school-test: оценка 2 = 0

$CATEGORY: Вариант 1
::Первый::Столица России?{~Казань =Москва ~Тверь}

Ёж {~летает =бегает} по лесу.

$CATEGORY: Вариант 2
Земля круглая {T}

Два плюс два {~3 =4}
GIFT
summary='Тест «Контрольная 8А»: 2 варианта по 2 вопроса, оценки: «5» от 2, «2» от 0; отпечаток'
run --check 'Контрольная 8А.gift'
[ "$status" = 0 ] || fail "a good file: status $status: $out"
[[ $out == "$summary "[0-9a-f]*. && $(wc -l <<< "$out") = 1 ]] || fail "a good file's summary: $out"
fingerprint=${out##* }

printf 'Вопрос {~а ~б}\n\nДругой {=а ~б ~б}\n\nЧисло {#3}\n' > плохой.gift
run --check плохой.gift
expect 1 'плохой.gift: строка 1, столбец 8: у вопроса нет верного ответа (ответа с «=»)
плохой.gift: строка 3, столбец 15: вариант ответа «б» уже есть в этом вопросе
плохой.gift: строка 5, столбец 7: вопросы вида «числовой ответ» не поддерживаются: годятся вопросы с одним верным ответом из нескольких, с пропущенным словом и «верно или неверно»
В файле 3 ошибки: тест не принят.'

run --check нет.gift
[ "$status" = 1 ] && [[ $out == "нет.gift: не удалось прочитать файл: "* ]] || fail "a missing file: $status: $out"

# The sealed copy: the same test, no answer readable, its title the teacher's file's.
run --seal 'Контрольная 8А.gift' -o ученикам.test
[ "$status" = 0 ] || fail "seal: status $status: $out"
grep -q 'Москва' ученикам.test && fail "the sealed copy shows an answer"
run --check ученикам.test
[ "$status" = 0 ] && [ "$out" = "$summary $fingerprint" ] || fail "the sealed copy checks otherwise: $out"
run --seal плохой.gift -o плохой.test
[ "$status" = 1 ] && [ ! -e плохой.test ] || fail "a bad file was sealed: $status: $out"
run --seal 'Контрольная 8А.gift' -o 'Контрольная 8А.gift'
[ "$status" = 2 ] && grep -q 'Москва' 'Контрольная 8А.gift' || fail "sealed over its own file: $status: $out"

# -o replaces only a file of its own kind, written whole beside it first;
# a teacher's test, a FIFO or anything else stays as it was.
cp 'Контрольная 8А.gift' мой.gift
mkfifo канал.gift
keeps() { # the file run named after -o, and what is refused
    expect 2 "school-test: не перезаписываю $1: $2"
    cmp -s мой.gift 'Контрольная 8А.gift' || fail "the teacher's own test was overwritten: $out"
}
run --export test10 -o мой.gift
keeps мой.gift 'это не выгруженный встроенный тест (его изменили, или это другой файл); укажите после -o другое имя или удалите файл сами'
run --seal 'Контрольная 8А.gift' -o мой.gift
keeps мой.gift 'это не запечатанная копия теста; укажите после -o другое имя или удалите файл сами'
run --export test10 -o канал.gift
keeps канал.gift 'не удалось прочитать файл: не обычный файл'
run --seal 'Контрольная 8А.gift' -o ученикам.test
[ "$status" = 0 ] || fail "a sealed copy sealed again: status $status: $out"
"$program" --export test10 > test10-expected.gift
run --export test20 -o выгрузка.gift
[ "$status" = 0 ] || fail "an export to a new file: $status: $out"
"$program" --export test20 | cmp -s - выгрузка.gift || fail "an export to a file differs from the standard output's"
run --export test10 -o выгрузка.gift
[ "$status" = 0 ] && cmp -s выгрузка.gift test10-expected.gift || fail "an earlier export not replaced: $status: $out"
run --export test10 -o 'нет такой папки/выгрузка.gift'
expect 1 'school-test: не удалось записать нет такой папки/выгрузка.gift: нет такого файла или папки (код 2)'
[ -z "$(find . -name '.*.new-*')" ] || fail "a new file was left behind"

# Each built-in test, exported, is a good file, every line ended by CR LF
# for Notepad, to a file as to the standard output.
for test in test20 test10; do
    "$program" --export $test > $test.gift || fail "--export $test"
    [ "$(grep -c $'\r$' $test.gift)" = "$(wc -l < $test.gift)" ] || fail "$test exported with lines not ended by CR LF"
    run --check $test.gift
    [ "$status" = 0 ] && [[ $out == "Тест «$test»: 2 варианта по "* ]] || fail "$test exported: $status: $out"
done
run --export test30
expect 2 'school-test: встроенного теста «test30» нет; есть test20 и test10'

# Giving a test: the file named, or the one test file of the working folder
# (a sealed copy, its extension in capitals), is read and given in the
# window, which stays until the student leaves it: the program has said
# nothing and still runs when it is stopped. A second file or an -o is a
# wrong call.
mkdir один
mkdir -m 700 runtime
export XDG_RUNTIME_DIR=$scratch/runtime
cp ученикам.test один/ученикам.SCHTEST
touch один/результаты.txt
for case in 'Контрольная 8А.gift' ''; do
    if [ -n "$case" ]; then
        out=$(QT_QPA_PLATFORM=offscreen timeout 3 "$program" "$case" 2>&1); status=$?
    else
        out=$(cd один && QT_QPA_PLATFORM=offscreen timeout 3 "$program" 2>&1); status=$?
    fi
    expect 124 ''
done
for call in 'Контрольная 8А.gift|мой.gift' 'Контрольная 8А.gift|-o|копия.gift' "--check|плохой.gift|Контрольная 8А.gift"; do
    IFS='|' read -r -a arguments <<< "$call"
    run "${arguments[@]}"
    [ "$status" = 2 ] && [[ $out == "Использование: school-test"* ]] || fail "a wrong call ${arguments[*]}: $status: $out"
done
run --check
[ "$status" = 2 ] && [[ $out == "Использование: school-test"* ]] || fail "no file after --check: $status: $out"
echo "school-test: every case as expected"
