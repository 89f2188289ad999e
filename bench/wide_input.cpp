// Wide input at scale: a packet of many columns is read and written, and a filter of many
// clauses is parsed and applied, in time that grows with the input and not with its square.
#include "data/packets/DataPacket.h"
#include "data/records/Recordset.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

namespace {

constexpr int kRows = 20;

vevezo::RecordsetPtr WideRecords(int columns) {
    auto records = std::make_shared<vevezo::Recordset>();
    for (int column = 0; column < columns; ++column) {
        records->AppendField(QStringLiteral("C%1").arg(column), vevezo::adInteger);
    }
    records->Open();
    for (int row = 0; row < kRows; ++row) {
        records->AddNew();
        for (int column = 0; column < columns; ++column) {
            records->SetValue(column, row * columns + column);
        }
    }
    return records;
}

// Writes the records to a packet and reads it back, in milliseconds.
double PacketRoundTrip(int columns) {
    const vevezo::RecordsetPtr records = WideRecords(columns);
    QElapsedTimer clock;
    clock.start();
    const QString packet = vevezo::TransAdoToXml(records, QString());
    const vevezo::RecordsetPtr back = vevezo::TransXmlToAdo(packet);
    const double ms = clock.nsecsElapsed() / 1e6;
    return back && back->FieldCount() == columns ? ms : -1;
}

// Parses and applies "Id = 0 OR Id = 1 OR ..." with the given number of clauses, in milliseconds.
double LongFilter(int clauses) {
    auto records = std::make_shared<vevezo::Recordset>();
    records->AppendField(QStringLiteral("Id"), vevezo::adInteger);
    records->Open();
    for (int row = 0; row < 1000; ++row) {
        records->AddNew();
        records->SetValue(0, row);
    }
    QString criteria = QStringLiteral("Id = 0");
    for (int clause = 1; clause < clauses; ++clause) {
        criteria += QStringLiteral(" OR Id = %1").arg(clause);
    }
    QElapsedTimer clock;
    clock.start();
    records->SetFilter(criteria);
    const double ms = clock.nsecsElapsed() / 1e6;
    return records->RecordCount() == std::min(clauses, 1000) ? ms : -1;
}

// Prints the time at one size and four times that size; true when the larger took at most
// eight times as long (a quadratic cost would take sixteen).
bool Scales(const char* what, const std::function<double(int)>& run, int size) {
    const double small = run(size);
    const double large = run(size * 4);
    const double ratio = large / small;
    std::printf("  %-28s %6d: %8.1f ms   %6d: %8.1f ms   (%.1fx)\n", what, size, small, size * 4,
                large, ratio);
    return small > 0 && large > 0 && ratio <= 8;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bool linear = Scales("packet columns (20 rows)", PacketRoundTrip, 10000);
    linear = Scales("filter clauses (1,000 rows)", LongFilter, 5000) && linear;
    std::printf("four times the width: %s\n",
                linear ? "at most 8x the time" : "MORE THAN 8x THE TIME");
    return linear ? 0 : 1;
}
