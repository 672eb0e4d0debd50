// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

// A PulseAudio daemon of the caller's own, on a socket in a folder of its
// own: one null sink, "kymata" (48 kHz, mono), whose monitor "kymata.monitor"
// records whatever is played into it. It stops with the object. problem()
// says why it could not start (no pulseaudio, a sandbox without sockets).
class PrivatePulse {
public:
    PrivatePulse()
    {
        if (!folder_.isValid()) {
            problem_ = QStringLiteral("no temporary folder");
            return;
        }
        const QString socket = QDir(folder_.path()).filePath(QStringLiteral("native"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), folder_.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.path());
        environment.remove(QStringLiteral("PULSE_SERVER"));
        daemon_.setProcessEnvironment(environment);
        // Its log goes nowhere: a pipe nobody reads would stop it when full.
        daemon_.setStandardOutputFile(QProcess::nullDevice());
        daemon_.setStandardErrorFile(QProcess::nullDevice());
        daemon_.start(QStringLiteral("pulseaudio"),
                      {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                       QStringLiteral("--use-pid-file=no"), QStringLiteral("--system=no"),
                       QStringLiteral("--load=module-null-sink sink_name=kymata rate=48000 channels=1"),
                       QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket,
                       QStringLiteral("--log-target=stderr")});
        if (!daemon_.waitForStarted(5000)) {
            problem_ = QStringLiteral("pulseaudio did not run: ") + daemon_.errorString();
            return;
        }
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(socket) && daemon_.state() == QProcess::Running && waited.elapsed() < 10000) {
            QThread::msleep(50);
        }
        if (!QFileInfo::exists(socket)) {
            problem_ = QStringLiteral("pulseaudio made no socket (exit status %1)").arg(daemon_.exitCode());
            return;
        }
        server_ = QStringLiteral("unix:") + socket;
    }

    ~PrivatePulse()
    {
        if (daemon_.state() != QProcess::NotRunning) {
            daemon_.terminate();
            if (!daemon_.waitForFinished(5000)) {
                daemon_.kill();
                daemon_.waitForFinished(5000);
            }
        }
    }

    PrivatePulse(const PrivatePulse&) = delete;
    PrivatePulse& operator=(const PrivatePulse&) = delete;

    const QString& problem() const { return problem_; }
    // The server's address for PULSE_SERVER and the tools' --server.
    const QString& server() const { return server_; }

private:
    QTemporaryDir folder_;
    QProcess daemon_;
    QString problem_;
    QString server_;
};
