#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>

// Every test program runs inside a QApplication (offscreen in CI), so widgets, timers and queued
// signals behave as in the editor.
int main(int argc, char **argv)
{
	::testing::InitGoogleTest(&argc, argv);
	QApplication app(argc, argv);
	setlocale(LC_NUMERIC, "C");
	QLocale::setDefault(QLocale(QLocale::C));
	return RUN_ALL_TESTS();
}
