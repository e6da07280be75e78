#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace as
{

// A set of named parameters: an asset's import parameters, or a runtime's custom parameters.
// Stored in sidecars as a JSON object, so values are what JSON holds (bool, number, text, lists
// and objects of them); other values are stored as their text.
class Collection
{
public:
	Collection() = default;

	bool isEmpty() const { return values_.isEmpty(); }
	int size() const { return values_.size(); }
	bool contains(const QString &name) const { return values_.contains(name); }
	QStringList names() const { return values_.keys(); }
	void clear() { values_ = QJsonObject(); }

	QVariant value(const QString &name, const QVariant &def = QVariant()) const;
	// A stored value of another kind reads as the default.
	bool getBool(const QString &name, bool def) const;
	int getInt(const QString &name, int def) const;
	double getDouble(const QString &name, double def) const;
	QString getString(const QString &name, const QString &def) const;

	void set(const QString &name, const QVariant &value);
	void remove(const QString &name) { values_.remove(name); }

	const QJsonObject &toJson() const { return values_; }
	static Collection fromJson(const QJsonObject &object);

	friend bool operator==(const Collection &a, const Collection &b) { return a.values_ == b.values_; }
	friend bool operator!=(const Collection &a, const Collection &b) { return !(a == b); }

private:
	QJsonObject values_;
};

} // namespace as
