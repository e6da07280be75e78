#pragma once

#include <QCoreApplication>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QMainWindow;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The widgets of the About window, built in code the way a designer form would build them.
struct AboutWindowForm
{
	QWidget *centralwidget = nullptr;
	QVBoxLayout *verticalLayout_2 = nullptr;
	QLabel *label = nullptr;
	QLabel *binary_info = nullptr;
	QScrollArea *scrollArea = nullptr;
	QWidget *scrollAreaWidgetContents = nullptr;
	QHBoxLayout *horizontalLayout = nullptr;
	QGridLayout *gridLayout = nullptr;
	QLabel *label_256 = nullptr;
	QLabel *label_231 = nullptr;
	QLabel *label_232 = nullptr;

	void setupUi(QMainWindow *window);
	void retranslateUi(QMainWindow *window);

	// The form's texts are the window's and translate in its context.
	Q_DECLARE_TR_FUNCTIONS(AboutWindow)
};
