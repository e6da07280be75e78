#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

// The editor's own clipboard for what only makes sense inside this editor run (copied nodes,
// components, parameter values), by format name. Copying replaces everything held before.
class RuntimeClipboard : public QObject
{
	Q_OBJECT

public:
	explicit RuntimeClipboard(QObject *parent = nullptr);
	~RuntimeClipboard() override;

	void set(const QString &format, const QByteArray &data);
	// Adds one more format to what was copied last.
	void add(const QString &format, const QByteArray &data);
	QByteArray get(const QString &format) const { return data_.value(format); }
	bool hasFormat(const QString &format) const { return data_.contains(format); }
	bool isEmpty() const { return data_.isEmpty(); }
	void clear();

signals:
	void changed();

private:
	QHash<QString, QByteArray> data_;
};
