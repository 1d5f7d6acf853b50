#pragma once

// The program's message texts that several tests expect, written once, as the person sees
// them (UTF-8). The tests compare what the program shows with these; they do not take the
// program's own constants, so that a changed text fails them.
namespace zorvel::test::messages {

// A room dimension or the working plane's height is zero or negative.
inline constexpr char NonZeroDimensions[] = "Введите ненулевые параметры!";
// The working plane is not below the luminaires.
inline constexpr char PlaneHeight[] = "Задайте правильную высоту плоскости!";
// The luminaire database cannot be read.
inline constexpr char ReinstallDatabase[] = "Пожалуйста, переустановите базу данных!";
// A calculation or a report asked for without a luminaire type chosen.
inline constexpr char ChooseLuminaireType[] = "Пожалуйста, укажите тип светильника!";

} // namespace zorvel::test::messages
