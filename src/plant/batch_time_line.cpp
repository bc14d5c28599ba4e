#include "plant/batch_time_line.h"

#include "numbers/number_text.h"
#include "text/cp866.h"

namespace {

Failure ProductFailure(FaultKind kind, const std::string& productName) {
  return Fault{kind, productName};
}

}  // namespace

BatchTimeLine::BatchTimeLine(const PlantData& plant) : plant_(plant) {}

Failure BatchTimeLine::StartProduct(int product) {
  product_ = product;
  const ProductRecord& record = Product();
  if (record.BatchSize == 0) {
    return ProductFailure(FaultKind::ZeroBatchSize, plant_.ProductNames[product]);
  }
  // Not the ceiling of the quotient: a whole multiple gets one batch more.
  const Real count = QuotientWholePart(record.OutputVolume / record.BatchSize) + 1;
  // Also refuses a quotient beyond the range of Real (and a negative count
  // that 16 bits would wrap into a positive one).
  if (!(count >= INT16_MIN && count <= INT16_MAX)) {
    return ProductFailure(FaultKind::TooManyBatches, plant_.ProductNames[product]);
  }
  batchCount_ = static_cast<std::int16_t>(RoundReal(count));
  cycleTime_ = record.CycleTime;
  return std::nullopt;
}

Real BatchTimeLine::FirstReleaseTime() const { return productStart_ + Product().FirstBatchEnd; }

Real BatchTimeLine::ProductSpan() const {
  const ProductRecord& record = Product();
  return record.FirstBatchEnd + (batchCount_ - 1) * record.CycleTime + record.WashTime;
}

void BatchTimeLine::EndProduct() { productStart_ += ProductSpan(); }

const ProductRecord& BatchTimeLine::Product() const { return plant_.Products[product_]; }
