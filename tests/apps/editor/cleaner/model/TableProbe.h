#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QStringList>
#include <QVector>

#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
	*out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &texts, std::ostream *out)
{
	*out << '[' << texts.join(QStringLiteral(", ")).toStdString() << ']';
}

// The display texts of one column, top to bottom.
inline QStringList columnTexts(const QAbstractItemModel &model, int column = 0)
{
	QStringList texts;
	for (int row = 0; row < model.rowCount(); ++row)
		texts.append(model.index(row, column).data().toString());
	return texts;
}

// A flat model's change signals, one line each, in order: "removed 1..1", "moved 3..3 to 0",
// "changed 2:0..2:1 [0]", "inserted 0..0", "reset".
class TableSignals
{
public:
	explicit TableSignals(QAbstractItemModel &model)
	{
		QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex &, int first, int last) {
			lines << QStringLiteral("removed %1..%2").arg(first).arg(last);
		});
		QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex &, int first, int last) {
			lines << QStringLiteral("inserted %1..%2").arg(first).arg(last);
		});
		QObject::connect(&model, &QAbstractItemModel::rowsMoved,
			[this](const QModelIndex &, int first, int last, const QModelIndex &, int to) {
				lines << QStringLiteral("moved %1..%2 to %3").arg(first).arg(last).arg(to);
			});
		QObject::connect(&model, &QAbstractItemModel::dataChanged,
			[this](const QModelIndex &from, const QModelIndex &to, const QVector<int> &roles) {
				QStringList names;
				for (int role : roles)
					names << QString::number(role);
				lines << QStringLiteral("changed %1:%2..%3:%4 [%5]")
							 .arg(from.row())
							 .arg(from.column())
							 .arg(to.row())
							 .arg(to.column())
							 .arg(names.join(','));
			});
		QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { lines << QStringLiteral("reset"); });
	}
	QStringList lines;
};
