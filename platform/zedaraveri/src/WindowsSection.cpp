#include <zedaraveri/WindowsSection.h>

#include <zedaraveri/ConfigFile.h>

#include "SettingsValues.h"

namespace
{
const QString layoutKey = QStringLiteral("Windows/layout");
const QString geometryKey = QStringLiteral("Windows/geometry");
const QString packageHistoryGeometryKey = QStringLiteral("Windows/TrovehallPackageHistory");
}

WindowsSection::WindowsSection(ConfigFile *file)
	: file_(file)
{
}

QVariant WindowsSection::getLayout() const
{
	return file_->getVariant(layoutKey);
}

void WindowsSection::setLayout(const QVariant &layout)
{
	file_->set(layoutKey, layout);
}

QByteArray WindowsSection::getGeometry() const
{
	return settings_values::toByteArray(file_->getVariant(geometryKey), QByteArray());
}

void WindowsSection::setGeometry(const QByteArray &geometry)
{
	file_->set(geometryKey, geometry);
}

QByteArray WindowsSection::getPackageHistoryGeometry() const
{
	return settings_values::toByteArray(file_->getVariant(packageHistoryGeometryKey), QByteArray());
}

void WindowsSection::setPackageHistoryGeometry(const QByteArray &geometry)
{
	file_->set(packageHistoryGeometryKey, geometry);
}
