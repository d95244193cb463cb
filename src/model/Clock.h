#pragma once
// The time of day, the date and a monotonic elapsed time. Production code uses
// SystemClock; tests use ManualClock so that names and times are fixed.

#include <QDateTime>
#include <QElapsedTimer>

namespace duv {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds since an arbitrary fixed point; never goes backwards.
    virtual qint64 elapsedMs() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock() { timer_.start(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 elapsedMs() const override { return timer_.elapsed(); }

private:
    QElapsedTimer timer_;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2005, 3, 1), QTime(10, 0, 0)))
        : now_(std::move(start)) {}
    QDateTime now() const override { return now_; }
    qint64 elapsedMs() const override { return elapsed_; }
    void set(const QDateTime& when) { now_ = when; }
    void advanceMs(qint64 ms) {
        now_ = now_.addMSecs(ms);
        elapsed_ += ms;
    }

private:
    QDateTime now_;
    qint64 elapsed_ = 0;
};

}  // namespace duv
