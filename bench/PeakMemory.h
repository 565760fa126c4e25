#pragma once

#include <QByteArray>
#include <QFile>

// The process's peak resident memory in kB, as "peak_kB=" lines report it to lexivale-bench; a
// parent's wait4() would also count the parent's memory from before the exec.
inline QByteArray PeakKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QByteArray();
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0);
    return QByteArray();
}
