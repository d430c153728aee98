/*
 * Stands in for a 2D graphics context and keeps a list of the image pieces drawn, in call order,
 * for comparison with an expected list. The three DrawImage overrides reduce their arguments to a
 * source rectangle and a position, dropping depth, colour, scale and effects. The
 * using-declaration keeps the base overloads visible beside them.
 */
#pragma once

#include <ostream>
#include <vector>

#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/KelImage.h"

namespace Testing {

struct DrawnPiece {
  float X;
  float Y;
  Kelvane::Rectangle Source;

  bool operator==(const DrawnPiece&) const = default;
  friend std::ostream& operator<<(std::ostream& stream, const DrawnPiece& piece) {
    return stream << piece.Source.ToString() << " at " << piece.X << ", " << piece.Y;
  }
};

using DrawnPieces = std::vector<DrawnPiece>;

/// Notes which piece of an image is drawn where.
class RecordingContext : public Kelvane::Kel2DGraphicsContext {
 public:
  using Kel2DGraphicsContext::DrawImage;

  void DrawImage(const std::shared_ptr<Kelvane::KelImage>& image, float x, float y, float,
                 Kelvane::KelColor, float, Kelvane::SpriteEffects) override {
    // A whole image is noted by its own bounds, so the image must not be null here.
    Pieces.push_back({x, y, image->GetBounds()});
  }

  void DrawImage(const std::shared_ptr<Kelvane::KelImage>&, float x, float y, float,
                 const Kelvane::Rectangle& source, Kelvane::KelColor, float,
                 Kelvane::SpriteEffects) override {
    Pieces.push_back({x, y, source});
  }

  void DrawImage(const std::shared_ptr<Kelvane::KelImage>&, float, const Kelvane::Rectangle& source,
                 const Kelvane::Rectangle& destination, Kelvane::KelColor,
                 Kelvane::SpriteEffects) override {
    // Only the corner of the destination is kept, so a stretched piece compares equal to an
    // unstretched one.
    Pieces.push_back({float(destination.X), float(destination.Y), source});
  }

  DrawnPieces Pieces;
};

}  // namespace Testing
