#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace pkg
{

// A JSON value that keeps the keys of its objects in the order they were inserted (QJsonObject sorts
// them), written as indented text. Strings, integers, booleans, arrays and objects: what package meta
// data and export presets use.
class OrderedJson
{
public:
	static OrderedJson object();
	static OrderedJson array();
	OrderedJson(const QString &text);
	// A literal is text: without this it would convert to bool before QString.
	OrderedJson(const char *text)
		: OrderedJson(QString::fromUtf8(text))
	{
	}
	OrderedJson(bool value);
	OrderedJson(long long number);
	OrderedJson(int number)
		: OrderedJson(static_cast<long long>(number))
	{
	}

	// On an object: a key is never looked up again, so a repeated one appears twice.
	OrderedJson &insert(const QString &key, const OrderedJson &value);
	// On an array.
	OrderedJson &append(const OrderedJson &value);

	// Tab-indented UTF-8 text, no newline at the end.
	QByteArray toJson() const;

private:
	enum Kind
	{
		STRING,
		NUMBER,
		BOOLEAN,
		ARRAY,
		OBJECT,
	};
	explicit OrderedJson(Kind kind)
		: kind_(kind)
	{
	}
	void write(QByteArray &out, int depth) const;

	Kind kind_;
	QString text_;
	long long number_ = 0;
	bool boolean_ = false;
	QStringList keys_;
	std::vector<OrderedJson> values_;
};

} // namespace pkg
