// GIFT files read into a teacher's test: each case a small file and the
// questions it must give, or the exact problems with their places.

#include "TestDescription.h"
#include "gift/QuestionReader.h"
#include "gift/TestFile.h"
#include "support/Files.h"
#include "support/ScratchDirectory.h"
#include "text/Cp1251.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <gtest/gtest.h>

namespace {

// One row of a table: expectReads reads the text and compares a single string, so the same type
// serves files that read and files that are refused.
struct ReadCase
{
    const char *name;
    std::string_view text;
    std::string expected; // describeQuestions of the test, or describeProblems
};

// The reading is turned into its questions or its problems, whichever it has, before the
// comparison. A case that goes the wrong way therefore fails with the actual outcome in the
// message, not just a false flag.
void expectReads(const ReadCase &c)
{
    const TestReading reading = readGift(c.text, "Тест");
    EXPECT_EQ(reading.ok() ? describeQuestions(reading.test) : describeProblems(reading), c.expected) << c.name;
    // A file with a problem gives no test at all, not the questions that read.
    EXPECT_TRUE(reading.ok() || reading.test.variants.empty()) << c.name;
}

// An expected line holds the variant, the heading, the prompt, the options with a «;» after each,
// and the right position counted from 1; {T/F} marks a true-or-false question. Without a category
// the variant is «Вариант 1».
TEST(GiftReader, QuestionsOfEveryKindItTakes)
{
    // The answer block leaves a blank of five underscores only when text follows it: «Грант {…} в
    // гробнице» gets one, «Гранта?{…}» none. T and F become the options «Верно» and «Неверно» with
    // position 1 or 2. The blank before feedback is dropped in «~Индии # нет», but kept when the
    // feedback is empty: «~C #» gives «C » with its blank, which is how an option can end in one.
    // A «%» counts as a weight only in a full «%number%», so «%5» and «50%» stay text.
    const ReadCase cases[] = {
        {"one right answer among several", "Кто похоронен в гробнице Гранта?{~Грант ~Джефферсон =никто}",
         "Вариант 1 |  | Кто похоронен в гробнице Гранта? | Грант; Джефферсон; никто; | 3\n"},
        {"answers a line each, indented, with feedback",
         "Японские иероглифы пришли из {\n    ~Индии # нет\n    =Китая #верно\n    ~Кореи\n}",
         "Вариант 1 |  | Японские иероглифы пришли из | Индии; Китая; Кореи; | 2\n"},
        {"the missing word is a blank inside the sentence", "Грант {~жив =погребён ~похоронен} в гробнице Гранта.",
         "Вариант 1 |  | Грант _____ в гробнице Гранта. | жив; погребён; похоронен; | 2\n"},
        {"the missing word at the start", "{=Москва ~Тверь} — столица России.",
         "Вариант 1 |  | _____ — столица России. | Москва; Тверь; | 1\n"},
        {"true and false, short and long, feedback ignored",
         "Два плюс два четыре {T}\n\nСолнце зелёное {FALSE}\n\nВода мокрая {TRUE#нет#да}\n\nЛёд горячий {F}",
         "Вариант 1 |  | Два плюс два четыре | Верно; Неверно; | 1 {T/F}\n"
         "Вариант 1 |  | Солнце зелёное | Верно; Неверно; | 2 {T/F}\n"
         "Вариант 1 |  | Вода мокрая | Верно; Неверно; | 1 {T/F}\n"
         "Вариант 1 |  | Лёд горячий | Верно; Неверно; | 2 {T/F}\n"},
        {"a title", "::Вопрос 1::  Сколько будет 2+2? {=4 ~5}", "Вариант 1 | Вопрос 1 | Сколько будет 2+2? | 4; 5; | 1\n"},
        {"every escape", "::Знаки \\: \\{::1 + 1 \\= 2\\: \\{верно\\} \\~ \\# {=да \\= точно ~нет\\}}",
         "Вариант 1 | Знаки : { | 1 + 1 = 2: {верно} ~ # | да = точно; нет}; | 1\n"},
        {"a backslash: doubled is one, before a letter kept", "Путь A:\\WWW\\\\x {=A\\:\\\\WWW ~C\\:\\Temp}",
         "Вариант 1 |  | Путь A:\\WWW\\x | A:\\WWW; C:\\Temp; | 1\n"},
        {"lines of the prompt joined by line breaks, \\n one more",
         "Первая строка \nвторая\\n\nпосле пустой\n{=а ~б}",
         "Вариант 1 |  | Первая строка \nвторая\n\nпосле пустой | а; б; | 1\n"},
        {"comment lines, before and inside a question",
         "// тема: устройства\nМышь — это {\n// верный первый\n=ввод\n  // и ещё\n~вывод}\n// конец",
         "Вариант 1 |  | Мышь — это | ввод; вывод; | 1\n"},
        {"formats shown as plain text",
         "[plain]Текст {=а ~б}\n\n::З::[html]<b>Жирно</b> {=в ~г}\n\n[markdown]*Звёздочки* {=д ~е}",
         "Вариант 1 |  | Текст | а; б; | 1\n"
         "Вариант 1 | З | <b>Жирно</b> | в; г; | 1\n"
         "Вариант 1 |  | *Звёздочки* | д; е; | 1\n"},
        {"categories are variants, named by their last level",
         "$CATEGORY: $course$/top/8 класс/Вариант А\n\nПервый {=а ~б}\n\n$CATEGORY: Вариант Б\nВторой {~в =г}",
         "Вариант А |  | Первый | а; б; | 1\nВариант Б |  | Второй | в; г; | 2\n"},
        {"blank lines of spaces separate too", "Один {=а ~б}\n  \t\nДва {=в ~г}",
         "Вариант 1 |  | Один | а; б; | 1\nВариант 1 |  | Два | в; г; | 1\n"},
        {"a «%» that is no weight; «#» escaped, and an empty feedback after a blank", "Формат {=%d ~%s ~%5 ~50% ~C\\# ~C #}",
         "Вариант 1 |  | Формат | %d; %s; %5; 50%; C#; C ; | 1\n"},
        {"ten options", "Цифра {=0 ~1 ~2 ~3 ~4 ~5 ~6 ~7 ~8 ~9}", "Вариант 1 |  | Цифра | 0; 1; 2; 3; 4; 5; 6; 7; 8; 9; | 1\n"},
    };
    for (const ReadCase &c : cases)
        expectReads(c);
}

// The common tail of the refusals. It starts with the closing quote because each expected string
// opens «вопросы вида «…» and stops after the kind's name.
const std::string Supported = "» не поддерживаются: годятся вопросы с одним верным ответом из нескольких, "
                              "с пропущенным словом и «верно или неверно»\n";

// The whole file is refused with the place of the question that is at fault; questions that read
// well leave no trace in the result.
TEST(GiftReader, EveryOtherKindIsRefusedByName)
{
    // Columns count characters, not bytes: «Сколько будет 2+2? » is 19 characters, so its brace
    // stands at 3:20. The place depends on the kind: the opening brace for most, the text's start
    // for a description, the answer itself for a weight. In «Байт? {=8 ~%-50%4 ~16}» the penalty's
    // «~» is the eleventh character. Where a weighted right answer and a penalty meet, the
    // question is reported once, as one with weights. Several «=» with no «~» make a short answer;
    // with a «~» among them they are a second right answer, tested below.
    const ReadCase cases[] = {
        {"short answer", "Хорошо? {T}\n\nСколько будет 2+2? {=четыре =4}", "3:20: вопросы вида «краткий ответ" + Supported},
        {"numeric", "Число от 1 до 5? {#3:2}", "1:18: вопросы вида «числовой ответ" + Supported},
        {"numeric range", "Число? {#1..5}", "1:8: вопросы вида «числовой ответ" + Supported},
        {"matching", "Кто что ест? { =кот -> корм =пёс -> кость }", "1:14: вопросы вида «на соответствие" + Supported},
        {"essay", "Напишите о лете {}", "1:17: вопросы вида «эссе" + Supported},
        {"essay with a general feedback", "Напишите о лете {####Спасибо}", "1:17: вопросы вида «эссе" + Supported},
        {"several right answers with weights", "Выберите два {~%50%один ~%50%два ~%-100%три}",
         "1:15: вопросы вида «несколько верных ответов с весами" + Supported},
        {"a weight with a fraction", "Выберите {~два =%33.3%один}", "1:16: вопросы вида «несколько верных ответов с весами" + Supported},
        {"one right answer, a penalty on a wrong one", "Байт? {=8 ~%-50%4 ~16}",
         "1:11: вопросы вида «штраф за неверный ответ (%-50%)" + Supported},
        {"a penalty beside a weighted right answer", "Байт? {~%50%8 ~%-50%4 ~16}",
         "1:8: вопросы вида «несколько верных ответов с весами" + Supported},
        {"a description without answers", "Дальше вопросы о памяти.", "1:1: вопросы вида «описание (текст без ответов)" + Supported},
        {"a good question does not save the file", "Верный {=а ~б}\n\nЭссе {}", "3:6: вопросы вида «эссе" + Supported},
    };
    for (const ReadCase &c : cases)
        expectReads(c);
}

// Shared by two cases: small letters, and the Cyrillic «Т», which looks like the Latin one but is
// another character. It is a view, so it has to become a std::string before it can be joined to
// the place.
constexpr std::string_view TruthInLatin = "«верно или неверно» пишется латинскими заглавными буквами: "
                                          "{T} или {TRUE}, {F} или {FALSE}\n";

// The whole list of problems is compared, so a case also fails on an extra message, a missing one
// or another order.
TEST(GiftReader, ProblemsAtTheirLineAndColumn)
{
    // The place is where the teacher has to look. In «Сколько? {=2+2=4 ~5}» it is the second «=»,
    // character 15; for a missing right answer or a wrong number of options it is the opening
    // brace; for a category, the last level of its name, so «x/А» gives column 14, not 12. 0:0
    // means the file as a whole. An emoji is one column although it takes four bytes in UTF-8: «😀»
    // stands at 7 and «Ł» after it at 17. One question can give two problems, as the single wrong
    // option does.
    const ReadCase cases[] = {
        {"no right answer, the column in letters", "Вопрос {~а ~б}", "1:8: у вопроса нет верного ответа (ответа с «=»)\n"},
        {"two right answers", "Вопрос {=а\n=б ~в}", "2:1: второй верный ответ («=»): у вопроса должен быть ровно один\n"},
        {"«=» inside an answer", "Сколько? {=2+2=4 ~5}",
         "1:15: второй верный ответ («=»): у вопроса должен быть ровно один; чтобы написать «=» в ответе, поставьте «\\=»\n"},
        {"«#» glued to an answer's end", "Язык {=C# ~Java}",
         "1:9: «#» в конце ответа «C» начинает отзыв и в ответ не входит; чтобы написать «#» в ответе, поставьте «\\#»\n"},
        {"true in small letters", "Вода мокрая {true}", "1:14: " + std::string(TruthInLatin)},
        {"false with a Cyrillic «Т»", "Вода мокрая {Т}", "1:14: " + std::string(TruthInLatin)},
        {"an empty option", "Вопрос {=а ~ #пусто ~в}", "1:12: пустой вариант ответа\n"},
        {"a duplicate option", "Вопрос {=а ~б ~б}", "1:15: вариант ответа «б» уже есть в этом вопросе\n"},
        {"eleven options", "Вопрос {=0 ~1 ~2 ~3 ~4 ~5 ~6 ~7 ~8 ~9 ~10}",
         "1:8: у вопроса 11 вариантов ответа, а можно от 2 до 10\n"},
        {"one option", "Вопрос {~а}", "1:8: у вопроса нет верного ответа (ответа с «=»)\n1:8: у вопроса 1 вариант ответа, а можно от 2 до 10\n"},
        {"no closing brace", "Вопрос {=а ~б\n\nДругой {=в ~г}", "1:8: у ответов нет закрывающей «}»\n"},
        {"an unclosed title", "::Заголовок Вопрос {=а ~б}", "1:1: у названия вопроса нет закрывающих «::»\n"},
        {"two answer blocks", "Вопрос {=а ~б} и {=в ~г}", "1:18: у вопроса второй список ответов; у вопроса может быть только один\n"},
        {"an answer without its mark", "Вопрос { а =б ~в}", "1:10: ответ должен начинаться с «=» (верный) или «~» (неверный)\n"},
        {"no text", "{=а ~б}", "1:1: у вопроса нет текста\n"},
        {"variants of different sizes",
         "$CATEGORY: А\nОдин {=а ~б}\n\nДва {=а ~б}\n\n$CATEGORY: Б\nОдин {=а ~б}\n\n$CATEGORY: В\n",
         "6:12: в варианте «Б» 1 вопрос, а в варианте «А» 2: во всех вариантах вопросов должно быть поровну\n"
         "9:12: в варианте «В» нет ни одного вопроса\n"},
        {"a question before the first category", "Ничей {=а ~б}\n\n$CATEGORY: А\nСвой {=а ~б}",
         "1:1: вопрос стоит до первой строки «$CATEGORY:» и не входит ни в один вариант\n"},
        {"two variants of one name", "$CATEGORY: А\nОдин {=а ~б}\n\n$CATEGORY: x/А\nОдин {=а ~б}",
         "4:14: вариант «А» уже есть выше\n"},
        {"no questions at all", "// только комментарий\n\n", "0:0: в файле нет ни одного вопроса\n"},
        {"text the results file's code page lacks", "$CATEGORY: Вариант ✓\nСмайл 😀 {=а ~б ~Ł}",
         "1:20: символа «✓» (U+2713) нет в кодировке Windows-1251, в которой пишется файл результатов\n"
         "2:7: символа «😀» (U+1F600) нет в кодировке Windows-1251, в которой пишется файл результатов\n"
         "2:17: символа «Ł» (U+0141) нет в кодировке Windows-1251, в которой пишется файл результатов\n"},
    };
    for (const ReadCase &c : cases)
        expectReads(c);
}

// Tests both sides of the limit with one text: first without its last question, then whole.
TEST(GiftReader, AVariantHoldsTwoHundredQuestionsAtMost)
{
    std::string text;
    for (int i = 1; i <= MaxQuestionsPerVariant + 1; ++i)
        text += "Вопрос " + std::to_string(i) + " {=да ~нет}\n\n";
    // The last «Вопрос» begins the last question, so cutting there leaves exactly the permitted
    // number.
    TestReading reading = readGift(text.substr(0, text.rfind("Вопрос")), "Тест");
    EXPECT_TRUE(reading.ok()) << describeProblems(reading);
    EXPECT_EQ(reading.test.questionCount(), MaxQuestionsPerVariant);
    reading = readGift(text, "Тест");
    // The 200 and the 401 are written out here, so a change of MaxQuestionsPerVariant needs a
    // change of this text too.
    EXPECT_EQ(describeProblems(reading), "401:1: в варианте «Вариант 1» больше 200 вопросов\n");
}

// Each question keeps the line it starts on, for the messages about it.
TEST(GiftReader, EachQuestionKnowsItsLine)
{
    const TestReading reading = readGift("// начало\n\n\n::Один::\nтекст {=а ~б}\n\n// ещё\nДва {=в ~г}\n", "Тест");
    ASSERT_TRUE(reading.ok()) << describeProblems(reading);
    EXPECT_EQ(reading.test.variants.at(0).questions.at(0).line, 4);
    EXPECT_EQ(reading.test.variants.at(0).questions.at(1).line, 8);
}

// The header goes in front of the same ten questions in each case, so the bands expected are those
// for counts from 0 to 10.
struct SettingsCase
{
    const char *name;
    std::string_view header;
    std::string expected; // title, shuffle and the bands, or the problems
};

// Gives the title, «, перемешивать» if shuffling is on, a colon, and each band as mark, low and
// high, in the order the reading holds them. With problems it gives only those, since there are no
// settings to show.
std::string describeSettings(const TestReading &reading)
{
    if (!reading.ok())
        return describeProblems(reading);
    std::string out = reading.test.title + (reading.test.shuffle ? ", перемешивать:" : ":");
    for (const TeacherGradeBand &band : reading.test.gradeBands)
        out += " " + band.mark + " " + std::to_string(band.low) + "-" + std::to_string(band.high);
    return out;
}

// Ten questions after each header.
TEST(GiftReader, SettingsAndTheirDefaults)
{
    // A setting gives a band's lowest count; its highest is one below the next better band's
    // lowest, or the number of questions for the best one. Percentages round up: of ten questions
    // 85% is 8.5, so «отлично» starts at 9, and 41% is 4.1, so «зачёт» starts at 5. Counts and
    // percentages are compared as counts: 80% is 8, which is not below the 6 set for «5». In the
    // last case a threshold of 11 brings no message of its own, because one question did not read
    // and the number of questions is not known.
    const SettingsCase cases[] = {
        {"none: the file's name, the percentages by default", "", "Тест: 5 9-10 4 7-8 3 5-6 2 0-4"},
        {"all, in counts", "// school-test: название = Контрольная, 8 класс\n// school-test: перемешивать = да\n"
                           "// school-test: оценка 5 = 9\n// school-test: оценка 4 = 7\n"
                           "// school-test: оценка 3 = 5\n  //school-test:  оценка 2 = 0\n",
         "Контрольная, 8 класс, перемешивать: 5 9-10 4 7-8 3 5-6 2 0-4"},
        {"percentages, at least that share", "// school-test: оценка отлично = 85%\n// school-test: оценка зачёт = 41 %\n"
                                             "// school-test: оценка незачёт = 0%\n// school-test: перемешивать = нет\n",
         "Тест: отлично 9-10 зачёт 5-8 незачёт 0-4"},
        {"bands out of order", "// school-test: оценка 5 = 6\n// school-test: оценка 4 = 80%\n// school-test: оценка 2 = 0\n",
         "2:28: оценки не по порядку: порог «4» (8) не ниже порога «5» (6); пишите оценки от лучшей к худшей, каждую с меньшим порогом\n"},
        {"bands that leave the lowest counts out", "// school-test: оценка 5 = 9\n// school-test: оценка 4 = 5\n",
         "2:28: порог последней оценки «4» должен быть 0\n"},
        {"a band past the questions", "// school-test: оценка 5 = 11\n// school-test: оценка 2 = 0\n",
         "1:28: порог оценки «5» больше числа вопросов варианта (10)\n"},
        {"a band past 100%", "// school-test: оценка 5 = 101%\n// school-test: оценка 2 = 0\n", "1:28: порог оценки «5» больше 100%\n"},
        {"a band not a number", "// school-test: оценка 5 = девять\n", "1:28: порог оценки «5» пишется числом верных ответов (18) или процентом (90%)\n"},
        {"a mark twice", "// school-test: оценка 5 = 9\n// school-test: оценка 5 = 8\n// school-test: оценка 2 = 0\n",
         "2:24: оценка «5» уже задана выше\n"},
        {"an unknown setting", "// school-test: время = 40\n",
         "1:17: неизвестная настройка «время»; бывают «название», «оценка 5» и «перемешивать»\n"},
        {"shuffle neither yes nor no", "// school-test: перемешивать = всегда\n", "1:32: «перемешивать» бывает «да» или «нет», а не «всегда»\n"},
        {"a title twice", "// school-test: название = А\n// school-test: название = Б\n", "2:17: настройка «название» уже задана выше\n"},
        {"no equals sign", "// school-test: название\n", "1:17: настройка пишется так: «// school-test: название = значение»\n"},
        {"a title the code page lacks", "// school-test: название = Тест №1 ★\n",
         "1:36: символа «★» (U+2605) нет в кодировке Windows-1251, в которой пишется файл результатов\n"},
        {"a setting after a question", "Вопрос {=а ~б}\n// school-test: название = Поздно\n",
         "2:1: настройки теста пишутся в начале файла, до первого вопроса\n"},
        {"a question that does not read leaves the bands as written",
         "// school-test: оценка 5 = 11\n// school-test: оценка 2 = 0\nЭссе {}\n",
         "3:6: вопросы вида «эссе" + Supported},
    };
    std::string questions;
    // The line break in front makes an empty line after whatever the header ends with, so that its
    // last question and the first one here stay apart.
    for (int i = 1; i <= 10; ++i)
        questions += "\nВопрос " + std::to_string(i) + " {=да ~нет}\n";
    // The header is a view and is copied into a std::string so that the questions can be appended.
    for (const SettingsCase &c : cases)
        EXPECT_EQ(describeSettings(readGift(std::string(c.header) + questions, "Тест")), c.expected) << c.name;
}

// A title taken from the file's name goes into the results file as a title
// written does: one the code page lacks is refused unless a setting names another.
TEST(GiftReader, TheTitleFromTheFileNameIsHeldToTheCodePage)
{
    // 0:0, because the title stands nowhere in the file; the message therefore says where it came
    // from and offers both ways out.
    EXPECT_EQ(describeSettings(readGift("Один {=а ~б}", "Тест ★")),
              "0:0: название теста «Тест ★» взято из имени файла, а символа «★» (U+2605) нет в кодировке Windows-1251, "
              "в которой пишется файл результатов; переименуйте файл или задайте название настройкой "
              "«// school-test: название = …»\n");
    // The same file name does no harm once a setting names the test: the name is then not used at
    // all.
    EXPECT_EQ(describeSettings(readGift("// school-test: название = Тест\nОдин {=а ~б}", "Тест ★")), "Тест: 5 1-1 2 0-0");
}

// A test of one question, or of a few, still has its "5" and its "2".
TEST(GiftReader, DefaultBandsOfFewQuestionsLeaveEmptyOnesOut)
{
    // One question allows only the counts 0 and 1. «5» takes 1 and «2» takes 0, and «4» and «3»,
    // with no count left for them, are dropped rather than kept as empty bands.
    const TestReading reading = readGift("Один {=а ~б}", "Тест");
    EXPECT_EQ(describeSettings(reading), "Тест: 5 1-1 2 0-0");
}

// Notepad's files: a byte-order mark, CR LF, Windows-1251; each reads as the
// same test as the plain UTF-8 text.
TEST(GiftReader, TheEncodingsAndLineEndsOfNotepad)
{
    // One expected text for both files: the mark at the start, the '\r' and the encoding must
    // leave nothing behind in a heading, a prompt or an option.
    const std::string expected = "Вариант 1 | Первый | Столица России? | Москва; Казань; | 1\n"
                                 "Вариант 1 |  | Ёж _____ по лесу. | летает; бегает; | 2\n"
                                 "Вариант 1 |  | Земля круглая | Верно; Неверно; | 1 {T/F}\n";
    for (const char *file : {"utf8-bom-crlf.gift", "cp1251-crlf.gift"}) {
        const TestReading reading = readTestFile(utf8Path(std::string(TEST_DATA_DIR "/gift/") + file));
        EXPECT_EQ(reading.ok() ? describeQuestions(reading.test) : describeProblems(reading), expected) << file;
        // Neither file sets a title, so it is the file's name up to the dot: «utf8-bom-crlf».
        EXPECT_EQ(reading.test.title, std::string_view(file).substr(0, std::string_view(file).find('.'))) << file;
    }
    const TestReading wrong = readTestFile(utf8Path(TEST_DATA_DIR "/gift/cp1251-no-right.gift"));
    EXPECT_EQ(describeProblems(wrong), "1:16: у вопроса нет верного ответа (ответа с «=»)\n");
}

// Bytes that are no one encoding are refused where they go wrong, not read
// as garbled letters; a Windows-1251 text whose bytes happen to form a UTF-8
// character or two still reads as Windows-1251.
TEST(GiftReader, AFileOfNoOneEncodingIsRefused)
{
    // Both byte orders get this same advice, without a place, as the text is refused before it is
    // read into lines.
    const std::string utf16 = "файл сохранён в кодировке UTF-16 («Юникод» в Блокноте); сохраните его в кодировке UTF-8 "
                              "или ANSI («Файл», «Сохранить как», «Кодировка»)\n";
    // The blank after \xB9 ends the escape; a hex digit there would be taken into it. The UTF-16
    // bytes need their length of 6, since a plain literal would stop at the first zero byte. In
    // the last case «С»» is D1 BB and «Р—» is D0 97 in Windows-1251, and both pairs are also valid
    // UTF-8 characters; the other Cyrillic letters are not, and they decide the encoding.
    const struct { const char *name; std::string bytes; std::string expected; } cases[] = {
        {"UTF-8 with one Windows-1251 byte", "Столица России? {=Москва ~Казань}\n\nВопрос \xB9 2 {=да ~нет}",
         "3:8: в файле смешаны кодировки: он в UTF-8, а здесь символ в другой кодировке (Windows-1251?); "
         "сохраните файл заново в одной кодировке и проверьте эту строку\n"},
        {"UTF-16, little-endian", std::string("\xFF\xFEW\0{\0", 6), "0:0: " + utf16},
        {"UTF-16, big-endian", std::string("\xFE\xFF\0W\0{", 6), "0:0: " + utf16},
        {"Windows-1251 with «С» and «Р» before signs", utf8ToCp1251("ЛЕС» и Р— {=да ~нет}"),
         "Вариант 1 |  | ЛЕС» и Р— | да; нет; | 1\n"},
    };
    for (const auto &c : cases) {
        // The bytes go in directly, with no file, so the title is passed along as it is to
        // readGift.
        const TestReading reading = readTestBytes(c.bytes, "Тест");
        EXPECT_EQ(reading.ok() ? describeQuestions(reading.test) : describeProblems(reading), c.expected) << c.name;
    }
}

// Whatever lies under the name, the check ends at once with the reason: a
// pipe with no writer is not waited for, a device not read without end.
TEST(GiftReader, AFileThatCannotBeRead)
{
    // A named object, so that it lasts until the end of the test; a temporary would be gone after
    // its own statement.
    const ScratchDirectory scratch;
    std::filesystem::create_directory(utf8Path("папка.gift"));
    writeFile("большой.gift", "");
    // One byte past the limit, set by size alone with nothing written. resize_file needs the file
    // to exist, which is why an empty one is made first.
    std::filesystem::resize_file(utf8Path("большой.gift"), MaxTestFileBytes + 1);
#ifndef _WIN32
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here, so a reader that just opened it would hang the test. Without the pipe the case
    // would meet a missing file instead, hence the ASSERT.
    ASSERT_EQ(::mkfifo("канал.gift", 0644), 0);
#endif
    // The expected texts have no «0:0: » in front, unlike those above, because the message is
    // compared by itself and the line separately.
    const struct { const char *name; std::string path; std::string expected; } cases[] = {
        {"missing", "нет такого.gift", "не удалось прочитать файл: нет такого файла или папки"},
        {"a folder", "папка.gift", "это папка, а не файл теста"},
        {"past the size of any test", "большой.gift", "не удалось прочитать файл: больше 16 МБ: это не файл теста"},
#ifndef _WIN32
        {"a pipe", "канал.gift", "не удалось прочитать файл: не обычный файл"},
        {"a device without end", "/dev/zero", "не удалось прочитать файл: не обычный файл"},
#endif
    };
    for (const auto &c : cases) {
        const TestReading reading = readTestFile(utf8Path(c.path));
        // Exactly one problem, asserted before the first is indexed; a failure here ends the whole
        // test, not just this case.
        ASSERT_EQ(reading.problems.size(), 1u) << c.name;
        EXPECT_EQ(reading.problems[0].line, 0) << c.name;
        // Only the beginning is compared, as long as the expected text, so a message may go on
        // with more detail.
        EXPECT_EQ(reading.problems[0].message.substr(0, c.expected.size()), c.expected) << c.name;
    }
}

} // namespace
