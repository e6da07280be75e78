#include <zedaraveri/core/DoubleValidator.h>

#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// The validator of a frame rate field: 0.1 to 1000 with two decimals.
TEST(DoubleValidator, TakesThePointInAnyLocaleAndRefusesWhatToFloatCannotRead)
{
	struct Case
	{
		QString input;
		QString text;
		QValidator::State state;
	};
	const Case cases[] = {
		{"30.00", "30.00", QValidator::Acceptable},
		{"30", "30", QValidator::Acceptable},
		{"0.1", "0.1", QValidator::Acceptable},
		{"1000", "1000", QValidator::Acceptable},
		{"30,5", "30.5", QValidator::Acceptable},
		{"", "", QValidator::Intermediate},
		{"0", "0", QValidator::Intermediate},
		{"0.", "0.", QValidator::Intermediate},
		{"30.123", "30.123", QValidator::Invalid},
		{"abc", "abc", QValidator::Invalid},
		{"3a", "3a", QValidator::Invalid},
		{"1e3", "1e3", QValidator::Invalid},
		{"-1", "-1", QValidator::Invalid},
		{"1 000", "1 000", QValidator::Invalid},
	};
	// A German default locale writes "," as its decimal point and "." between thousands.
	const QLocale previous;
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	const core::DoubleValidator validator(0.1, 1000.0, 2);
	QLocale::setDefault(previous);
	for (const Case &c : cases)
	{
		QString input = c.input;
		int pos = input.size();
		EXPECT_EQ(validator.validate(input, pos), c.state) << c.input.toStdString();
		EXPECT_EQ(input, c.text) << c.input.toStdString();
	}
}

TEST(DoubleValidator, KeepsLettersOutOfTheFieldItGuards)
{
	QLineEdit field;
	field.setValidator(new core::DoubleValidator(0.1, 1000.0, 2, &field));
	QTest::keyClicks(&field, "2x4.5y");
	EXPECT_EQ(field.text(), QStringLiteral("24.5"));
	EXPECT_EQ(field.text().toFloat(), 24.5f);
}

} // namespace
