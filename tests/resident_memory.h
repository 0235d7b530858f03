#pragma once

// Resident memory of a process as the kernel reports it (VmRSS in /proc), shared
// by the soak test and the benchmarks so that both count the same thing.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <algorithm>

// In KiB; `pid` is a process id or "self". 0 when the process is gone.
inline long residentKiB(const QString& pid = QStringLiteral("self"))
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    const auto line = std::ranges::find_if(lines, [](const QByteArray& text) { return text.startsWith("VmRSS:"); });
    return line == lines.end() ? 0 : line->mid(6).trimmed().split(' ').value(0).toLong();
}
