#include "qelcorrectionengine/internal/RollingRenderer.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "qelcorrectionengine/internal/Blur.h"
#include "qelcorrectionengine/internal/ColumnBlur.h"
#include "qelcorrectionengine/internal/HistogramCounts.h"
#include "qelcorrectionengine/internal/SourcePyramid.h"
#include "qelcorrectionengine/internal/SourceWindow.h"
#include "qelcorrectionengine/internal/ThreadPool.h"
#include "qelframework/PixelData.h"

namespace Qel::Engine::Internal {

namespace {

// Rows of a chunk: as many as fit in about 6 MB of colours and planes, 32 at the most (a
// 12000-pixel row) and one at the least; the rows a step prepares and finishes.
constexpr std::size_t kChunkBytes = std::size_t{6} << 20;
constexpr int32_t kMostChunkRows = 32;
// Colours and planes held between a row's preparation and its finish, beyond which the finish
// prepares its rows again from the source instead: the blurs reach further below a row the
// wider the image, and a wide image would hold hundreds of rows.
constexpr std::size_t kHeldBytes = std::size_t{64} << 20;
constexpr int32_t kPieceRows = 2;       // rows per work item of the two pixel passes
constexpr int32_t kPieceColumns = 256;  // columns per work item of the column blurs

// Scratch of one piece at a time, kept between pieces for the render's life.
struct PieceScratch {
    std::vector<float> line;     // one row of a plane, for the row blur
    std::vector<float> blurred;  // a row blurred along, or the blurs of a piece's rows
    std::vector<float> input;    // the colours a finish starts from, for control points
    std::vector<uint16_t> wide;
    std::vector<float> colours;  // a piece's prepared rows, when they are not held
    std::vector<float> planes;
};

// Where a rolling render works and what it holds.
struct Layout {
    Box domain;            // level pixels the render reads: the output box and its apron
    int32_t outFirst = 0;  // the output box's rows in the domain: [outFirst, outEnd)
    int32_t outEnd = 0;
    int32_t outColumn = 0;  // the output box's first column in the domain
    int32_t chunkRows = kMostChunkRows;
    int32_t chunks = 0;
    int32_t slots = 0;       // chunks of rows between prepare and finish
    bool reprepare = false;  // the finish prepares its rows again: none are held
    // The finish of a render that reads its source in passes reads a second pass of its own,
    // instead of the source rows of the first held for it (see secondPassPays).
    bool secondPass = false;
    int planeCount = 0;
    std::vector<PlaneBlur> blurs;

    std::size_t rowBytes() const {
        return static_cast<std::size_t>(domain.w) * static_cast<std::size_t>(3 + planeCount) *
               sizeof(float);
    }
    std::size_t rowsHeld() const {
        return reprepare ? 0
                         : static_cast<std::size_t>(slots) * static_cast<std::size_t>(chunkRows);
    }
    // Result rows a blur keeps readable: a chunk is finished in the step after the widest blur's
    // results for it came out, by when a narrower blur's have gone further by the difference of
    // their reaches.
    int32_t keptRows(const PlaneBlur& blur) const {
        int32_t widest = 0;
        for (const PlaneBlur& other : blurs) widest = std::max(widest, blurReach(other.sigma));
        return chunkRows + widest - blurReach(blur.sigma);
    }
    std::size_t bytes() const {
        std::size_t total = rowsHeld() * rowBytes();
        for (const PlaneBlur& blur : blurs)
            total += ColumnBlur::bytesFor(domain.w, domain.h, blur.sigma, chunkRows, keptRows(blur),
                                          columnStep(blur.sigma), domain.x);
        return total;
    }
};

// Whether a finish that prepares its rows again takes less memory reading them from a second pass
// (what that pass holds at once, and the two chunks of its rows the finish reads) than from the
// first pass, whose window then holds the source rows of every chunk not yet finished. A file
// decoded band by band costs a few bands a pass; a progressive JPEG's pass holds the
// coefficients of the whole image.
bool secondPassPays(const Layout& layout, const PixelSource& passes) {
    const std::size_t sourceRow = static_cast<std::size_t>(passes.Width()) * 3 *
                                  (passes.GetSampleType() == kSample16 ? 2 : 1);
    const auto rows = static_cast<std::size_t>(layout.chunkRows);
    return passes.PassBytes() + 2 * rows * sourceRow <
           static_cast<std::size_t>(layout.slots + 1) * rows * sourceRow;
}

Layout layoutOf(const RenderJob& job) {
    Layout layout;
    const WorkingStage* stage = job.stages->empty() ? nullptr : job.stages->front().get();
    const Extent level = job.pyramid->levelExtent(job.scale);
    const Box& out = job.outputBox;
    const int apron = stage ? stage->apron(job.scale) : 0;
    Box& domain = layout.domain;
    domain.x = std::max(0, out.x - apron);
    domain.y = std::max(0, out.y - apron);
    domain.w = std::min(level.width, out.x + out.w + apron) - domain.x;
    domain.h = std::min(level.height, out.y + out.h + apron) - domain.y;
    layout.outFirst = out.y - domain.y;
    layout.outEnd = layout.outFirst + out.h;
    layout.outColumn = out.x - domain.x;
    int32_t reach = 0;
    if (stage) {
        layout.planeCount = stage->planeCount();
        layout.blurs = stage->blurs(job.scale);
        for (const PlaneBlur& blur : layout.blurs) reach = std::max(reach, blurReach(blur.sigma));
    }
    const std::size_t fitting = kChunkBytes / std::max<std::size_t>(1, layout.rowBytes());
    layout.chunkRows = static_cast<int32_t>(
        std::clamp<std::size_t>(fitting, 1, static_cast<std::size_t>(kMostChunkRows)));
    const int32_t rows = layout.chunkRows;
    layout.chunks = (domain.h + rows - 1) / rows;
    // A chunk is finished once the rows its blurs reach below it are prepared and blurred down;
    // one more slot lets the next chunk be prepared while it is finished.
    layout.slots = std::min(layout.chunks, (reach + rows - 1) / rows + 3);
    layout.reprepare = static_cast<std::size_t>(layout.slots) * static_cast<std::size_t>(rows) *
                           layout.rowBytes() >
                       kHeldBytes;
    layout.secondPass = layout.reprepare && job.passes && secondPassPays(layout, *job.passes);
    return layout;
}

class Rolling {
public:
    explicit Rolling(const RenderJob& job);
    bool run(RowSink& sink, ThreadPool* pool, const std::function<bool(double)>& poll);

private:
    // Work on rows [first, end) of the domain: prepare them, or finish them into `out`, whose
    // row 0 is domain row `outFirst`.
    struct Piece {
        bool finish = false;
        int32_t first = 0, end = 0;
        OutputBuffer out;
        int32_t outFirst = 0;
    };

    // Where rows [first, end) of the domain are prepared: their slots, or the piece's scratch
    // when no rows are held. Sets `planes` to the rows' planes.
    WorkingBand rowsAt(int32_t first, int32_t end, PieceScratch& scratch, BandPlanes& planes);
    // Those rows read from the source and prepared.
    WorkingBand preparedRows(const SourceWindow* window, int32_t first, int32_t end,
                             PieceScratch& scratch, BandPlanes& planes);
    std::size_t slotRow(int32_t row) const {
        return static_cast<std::size_t>((row / m_rows) % m_layout.slots) *
                   static_cast<std::size_t>(m_rows) +
               static_cast<std::size_t>(row % m_rows);
    }
    int32_t chunkEnd(int32_t chunk) const { return std::min(m_height, (chunk + 1) * m_rows); }
    bool blurred(int32_t chunk) const;

    // Source rows of the render's level: from the pyramid, or from the pass the render reads.
    void readSource(const SourceWindow* window, int32_t x, int32_t y, int32_t width, int32_t rows,
                    float* dst, std::size_t dstStride) const;
    void prepare(const Piece& piece, PieceScratch& scratch);
    void finish(const Piece& piece, PieceScratch& scratch);
    // Scratch for a piece about to run, and back once it ended: as many are made as pieces run at
    // once, and all go with the render, so that no thread keeps a wide image's rows after it.
    std::unique_ptr<PieceScratch> takeScratch();
    void giveScratch(std::unique_ptr<PieceScratch> scratch);
    void blurColumns(int32_t filled, std::size_t index);
    // The window the source rows of a piece come from.
    const SourceWindow* windowFor(bool finish) const {
        return finish && m_behind ? m_behind.get() : m_window.get();
    }
    void addPieces(int32_t first, int32_t end, bool finish, const OutputBuffer& out,
                   int32_t outFirst);

    const RenderJob& m_job;
    const WorkingStage* m_stage = nullptr;
    const Layout m_layout;
    const Box& m_domain;
    const int32_t m_width;   // of the domain
    const int32_t m_height;  // of the domain
    const int32_t m_rows;    // of a chunk
    RowEncoder m_encoder;
    Extent m_level;
    std::vector<float> m_colours;
    std::vector<std::vector<float>> m_planes;
    std::vector<std::unique_ptr<ColumnBlur>> m_columns;  // one per blur
    std::vector<Piece> m_pieces;
    std::mutex m_histogramMutex;
    std::mutex m_scratchMutex;
    std::vector<std::unique_ptr<PieceScratch>> m_freeScratch;
    // The pass the render reads; when the finish prepares its rows again, it reads them from a
    // second pass of its own where that pays, which follows the first a reach behind (decoding
    // twice, instead of holding every source row between the two).
    std::unique_ptr<SourceWindow> m_window;
    std::unique_ptr<SourceWindow> m_behind;
};

Rolling::Rolling(const RenderJob& job)
    : m_job(job),
      m_stage(job.stages->empty() ? nullptr : job.stages->front().get()),
      m_layout(layoutOf(job)),
      m_domain(m_layout.domain),
      m_width(m_domain.w),
      m_height(m_domain.h),
      m_rows(m_layout.chunkRows),
      m_encoder(job.encoding),
      m_level(job.pyramid->levelExtent(job.scale)) {
    m_colours.resize(m_layout.rowsHeld() * static_cast<std::size_t>(m_width) * 3);
    m_planes.resize(static_cast<std::size_t>(m_layout.planeCount));
    for (auto& plane : m_planes)
        plane.resize(m_layout.rowsHeld() * static_cast<std::size_t>(m_width));
    // A chunk's results are read in the step after the widest blur's came out, while the next
    // step's results arrive.
    for (const PlaneBlur& blur : m_layout.blurs)
        m_columns.push_back(std::make_unique<ColumnBlur>(m_width, m_height, blur.sigma, m_rows,
                                                         m_layout.keptRows(blur),
                                                         columnStep(blur.sigma), m_domain.x));
    if (!job.passes) return;
    // A finish that reads the first pass's rows again (to prepare them again, or for the colours
    // of control points) needs the rows of every chunk not yet finished; otherwise only the chunk
    // being prepared is read. One that reads a second pass of its own needs of it the chunks it
    // finishes in one step: at most two, as the blurs move one chunk a step.
    const bool finishReads =
        !m_layout.secondPass && m_stage && (m_layout.reprepare || m_stage->needsInput());
    m_window = std::make_unique<SourceWindow>(*job.passes,
                                              (finishReads ? m_layout.slots + 1 : 1) * m_rows);
    if (m_layout.secondPass) m_behind = std::make_unique<SourceWindow>(*job.passes, 2 * m_rows);
}

void Rolling::readSource(const SourceWindow* window, int32_t x, int32_t y, int32_t width,
                         int32_t rows, float* dst, std::size_t dstStride) const {
    if (window)
        window->readRows(x, y, width, rows, dst, dstStride);
    else
        m_job.pyramid->readRows(m_job.scale, x, y, width, rows, dst, dstStride);
}

bool Rolling::blurred(int32_t chunk) const {
    const int32_t end = chunkEnd(chunk);
    return std::all_of(m_columns.begin(), m_columns.end(),
                       [end](const auto& column) { return column->ready() >= end; });
}

WorkingBand Rolling::rowsAt(int32_t first, int32_t end, PieceScratch& scratch, BandPlanes& planes) {
    const auto rows = static_cast<std::size_t>(end - first);
    const auto width = static_cast<std::size_t>(m_width);
    const std::size_t stride = width * 3;
    float* colours = nullptr;
    planes.stride = width;
    if (m_layout.reprepare) {
        scratch.colours.resize(stride * rows);
        scratch.planes.resize(m_planes.size() * width * rows);
        colours = scratch.colours.data();
        for (std::size_t p = 0; p < m_planes.size(); ++p)
            planes.planes[p] = scratch.planes.data() + p * width * rows;
    } else {
        colours = m_colours.data() + slotRow(first) * stride;
        for (std::size_t p = 0; p < m_planes.size(); ++p)
            planes.planes[p] = m_planes[p].data() + slotRow(first) * width;
    }
    return {colours,     stride,  {m_domain.x, m_domain.y + first, m_width, end - first},
            m_job.scale, m_level, m_job.inputSize};
}

WorkingBand Rolling::preparedRows(const SourceWindow* window, int32_t first, int32_t end,
                                  PieceScratch& scratch, BandPlanes& planes) {
    WorkingBand band = rowsAt(first, end, scratch, planes);
    readSource(window, m_domain.x, band.region.y, m_width, band.region.h, band.pixels, band.stride);
    if (m_stage) m_stage->prepare(band, planes);
    return band;
}

std::unique_ptr<PieceScratch> Rolling::takeScratch() {
    std::lock_guard<std::mutex> lock(m_scratchMutex);
    if (m_freeScratch.empty()) return std::make_unique<PieceScratch>();
    std::unique_ptr<PieceScratch> scratch = std::move(m_freeScratch.back());
    m_freeScratch.pop_back();
    return scratch;
}

void Rolling::giveScratch(std::unique_ptr<PieceScratch> scratch) {
    std::lock_guard<std::mutex> lock(m_scratchMutex);
    m_freeScratch.push_back(std::move(scratch));
}

void Rolling::prepare(const Piece& piece, PieceScratch& scratch) {
    BandPlanes planes;
    preparedRows(windowFor(false), piece.first, piece.end, scratch, planes);
    if (!m_stage) return;

    scratch.line.resize(static_cast<std::size_t>(m_width));
    scratch.blurred.resize(static_cast<std::size_t>(m_width));
    for (std::size_t b = 0; b < m_layout.blurs.size(); ++b) {
        for (int32_t row = piece.first; row < piece.end; ++row) {
            const float* from =
                planes.row(m_layout.blurs[b].plane, static_cast<int32_t>(row - piece.first));
            std::copy(from, from + m_width, scratch.blurred.begin());
            blurRow(scratch.blurred.data(), m_width, m_layout.blurs[b].sigma, scratch.line.data());
            m_columns[b]->putRow(row, scratch.blurred.data());
        }
    }
}

void Rolling::finish(const Piece& piece, PieceScratch& scratch) {
    const int32_t rows = piece.end - piece.first;
    const int32_t width = m_job.outputBox.w;
    const auto column = static_cast<std::size_t>(m_layout.outColumn);
    const Box region{m_job.outputBox.x, m_domain.y + piece.first, width, rows};
    BandPlanes planes;
    // Held rows are as prepare left them; otherwise they are prepared again here, the same way.
    WorkingBand band = m_layout.reprepare
                           ? preparedRows(windowFor(true), piece.first, piece.end, scratch, planes)
                           : rowsAt(piece.first, piece.end, scratch, planes);
    band.pixels += column * 3;
    band.region = region;
    if (m_stage) {
        BandPlanes blurs;
        blurs.stride = static_cast<std::size_t>(width);
        for (std::size_t p = 0; p < m_planes.size(); ++p) planes.planes[p] += column;
        const std::size_t blurSize = blurs.stride * static_cast<std::size_t>(rows);
        scratch.blurred.resize(m_columns.size() * blurSize);
        for (std::size_t b = 0; b < m_columns.size(); ++b) {
            blurs.planes[b] = scratch.blurred.data() + b * blurSize;
            m_columns[b]->readResult(piece.first, rows, m_layout.outColumn, width, blurs.planes[b],
                                     blurs.stride);
        }
        WorkingBand input = band;
        if (m_stage->needsInput()) {
            // The colours prepare started from: the source's, read again.
            input.stride = static_cast<std::size_t>(width) * 3;
            scratch.input.resize(input.stride * static_cast<std::size_t>(rows));
            input.pixels = scratch.input.data();
            readSource(windowFor(true), region.x, region.y, width, rows, input.pixels,
                       input.stride);
        }
        m_stage->finish(band, planes, blurs, m_stage->needsInput() ? &input : nullptr);
    }
    HistogramCounts counts;
    HistogramCounts* counted = m_job.histogram ? &counts : nullptr;
    for (int32_t j = 0; j < rows; ++j)
        m_encoder.encode(
            band.row(j), width,
            piece.out.data +
                static_cast<std::size_t>(piece.first + j - piece.outFirst) * piece.out.rowBytes,
            counted, scratch.wide);
    if (counted) {
        std::lock_guard<std::mutex> lock(m_histogramMutex);
        m_job.histogram->add(counts);
    }
}

void Rolling::blurColumns(int32_t filled, std::size_t index) {
    const auto first = static_cast<int32_t>(index) * kPieceColumns;
    for (auto& column : m_columns)
        if (first < column->columns())
            column->run(filled, first, std::min(column->columns(), first + kPieceColumns));
}

void Rolling::addPieces(int32_t first, int32_t end, bool finish, const OutputBuffer& out,
                        int32_t outFirst) {
    for (int32_t row = first; row < end; row += kPieceRows)
        m_pieces.push_back({finish, row, std::min(end, row + kPieceRows), out, outFirst});
}

bool Rolling::run(RowSink& sink, ThreadPool* pool, const std::function<bool(double)>& poll) {
    const auto runAll = [pool](std::size_t count, const std::function<void(std::size_t)>& body) {
        if (pool) {
            pool->parallelFor(count, body, [](std::size_t) { return true; });
        } else {
            for (std::size_t i = 0; i < count; ++i) body(i);
        }
    };
    const auto pieceBody = [this](std::size_t i) {
        const Piece& piece = m_pieces[i];
        std::unique_ptr<PieceScratch> scratch = takeScratch();
        if (piece.finish)
            finish(piece, *scratch);
        else
            prepare(piece, *scratch);
        giveScratch(std::move(scratch));
    };
    int32_t blurredColumns = 0;
    for (const auto& column : m_columns)
        blurredColumns = std::max(blurredColumns, column->columns());
    const auto columnPieces =
        static_cast<std::size_t>((blurredColumns + kPieceColumns - 1) / kPieceColumns);
    const double outputRows = static_cast<double>(m_layout.outEnd - m_layout.outFirst);

    if (!poll(0.0)) return false;
    int32_t prepared = 0;  // chunks
    int32_t finished = 0;  // chunks
    int32_t filled = 0;    // rows handed to the column blurs
    while (finished < m_layout.chunks) {
        m_pieces.clear();
        // Finishing first: it frees slots. Every chunk whose blurs are complete goes now.
        struct Finishing {
            int32_t first, count;
        };
        std::vector<Finishing> finishing;
        int32_t next = finished;
        for (; next < prepared && blurred(next); ++next) {
            const int32_t first = std::max(next * m_rows, m_layout.outFirst);
            const int32_t end = std::min(chunkEnd(next), m_layout.outEnd);
            if (first >= end) continue;  // only apron rows
            const OutputBuffer out = sink.rows(first - m_layout.outFirst, end - first);
            if (m_behind) m_behind->advanceTo(m_domain.y + end);
            addPieces(first, end, true, out, first);
            finishing.push_back({first - m_layout.outFirst, end - first});
        }
        const bool preparing = prepared < m_layout.chunks && prepared - finished < m_layout.slots;
        if (preparing) {
            if (m_window) m_window->advanceTo(m_domain.y + chunkEnd(prepared));
            addPieces(prepared * m_rows, chunkEnd(prepared), false, {}, 0);
        }
        runAll(m_pieces.size(), pieceBody);
        for (const Finishing& rows : finishing) sink.done(rows.first, rows.count);
        const bool progressed = next > finished || preparing;
        finished = next;
        if (preparing) filled = chunkEnd(prepared++);

        bool blurring = false;
        for (const auto& column : m_columns) blurring = blurring || column->pending(filled);
        if (blurring) {
            runAll(columnPieces, [this, filled](std::size_t i) { blurColumns(filled, i); });
            for (auto& column : m_columns) column->commit(filled);
        }
        if (!progressed && !blurring)
            throw std::logic_error("The rolling render stalled with chunks left to finish");
        const int32_t done = std::min(m_layout.outEnd, finished * m_rows) - m_layout.outFirst;
        if (!poll(std::max(0, done) / outputRows)) return false;
    }
    return poll(1.0);
}

}  // namespace

bool canRoll(const RenderJob& job) {
    return normalizedRotation(job.rotation) == 0 && job.stages->size() <= 1;
}

std::size_t rollingWorkingBytes(const RenderJob& job) { return layoutOf(job).bytes(); }

bool renderRolling(const RenderJob& job, RowSink& sink, ThreadPool* pool,
                   const std::function<bool(double)>& poll) {
    Rolling rolling(job);
    return rolling.run(sink, pool, poll);
}

}  // namespace Qel::Engine::Internal
