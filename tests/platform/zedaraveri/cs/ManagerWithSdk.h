#pragma once

#include <zedaraveri/cs/Manager.h>

// A C# manager that believes an SDK is installed, without running any tool.
class ManagerWithSdk : public cs::Manager
{
public:
	using cs::Manager::Manager;

protected:
	QString findDotnet() const override { return QStringLiteral("/opt/dotnet/dotnet"); }
	QByteArray listSdks(const QString &) const override { return "8.0.100 [/opt/dotnet/sdk]\n"; }
};
