#pragma once
// Keeps a module's seam table for the length of a test: the table is copied
// when the guard is made and put back when it ends, so a test may point any
// entry at a recorder without leaving it there for the next test.
template <typename Table>
class SeamGuard {
public:
    explicit SeamGuard(Table& table) : table_(table), saved_(table) {}
    ~SeamGuard() { table_ = saved_; }
    SeamGuard(const SeamGuard&) = delete;
    SeamGuard& operator=(const SeamGuard&) = delete;

private:
    Table& table_;
    Table saved_;
};
