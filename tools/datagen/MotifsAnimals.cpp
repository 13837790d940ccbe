// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Animals of the coin designs: eagles, lions, swans, the owl of Athens, martens and mouflons.

#include "MotifKit.h"

#include <QtMath>
#include <cmath>

namespace datagen::kit {

namespace {

using P = QPointF;

// Heraldic eagle, wings spread, head turned to the left.
void eagle(Canvas &c, const Tones &t)
{
    QPainterPath wings;
    for (int side : {-1, 1}) {
        // The wing's upper edge, then six long feathers hanging from it.
        QPainterPath arm = smooth({{side * 0.12, -0.3},
                                   {side * 0.35, -0.52},
                                   {side * 0.62, -0.58},
                                   {side * 0.86, -0.42},
                                   {side * 0.8, -0.3},
                                   {side * 0.5, -0.3},
                                   {side * 0.2, -0.15}});
        wings.addPath(arm);
        for (int i = 0; i < 6; ++i) {
            const double x0 = side * (0.2 + i * 0.11);
            const P base(x0, -0.34 - 0.03 * i);
            const P tip(side * (0.22 + i * 0.13), 0.18 - 0.085 * i);
            wings.addPath(leaf(base, tip, 0.055));
        }
    }
    wings.setFillRule(Qt::WindingFill);
    raise(c, t, wings.simplified());
    const QPainterPath body = smooth({{0.0, -0.42},
                                      {0.16, -0.3},
                                      {0.2, 0.05},
                                      {0.14, 0.35},
                                      {0.0, 0.42},
                                      {-0.14, 0.35},
                                      {-0.2, 0.05},
                                      {-0.16, -0.3}});
    raise(c, t, body);
    // Tail feathers fanning out below.
    for (int i = -2; i <= 2; ++i)
        raise(c, t, leaf(P(i * 0.03, 0.3), P(i * 0.12, 0.78 - std::abs(i) * 0.04), 0.05));
    // Legs with talons.
    for (int side : {-1, 1}) {
        rod(c, t, smooth({{side * 0.12, 0.25}, {side * 0.28, 0.42}, {side * 0.34, 0.55}}, false), 0.07);
        for (int k = -1; k <= 1; ++k)
            rod(c, t, polyPath({{side * 0.34, 0.55}, {side * (0.36 + k * 0.08), 0.66}}, false), 0.03);
    }
    const QPainterPath head = smooth({{0.08, -0.42},
                                      {0.06, -0.6},
                                      {-0.08, -0.68},
                                      {-0.22, -0.6},
                                      {-0.3, -0.56},
                                      {-0.24, -0.5},
                                      {-0.12, -0.5},
                                      {-0.06, -0.38}});
    raise(c, t, head);
    engrave(c, t, wings.simplified(), 0.02);
    engrave(c, t, body, 0.025);
    engrave(c, t, head, 0.02);
    for (int i = 0; i < 3; ++i)
        engrave(c, t,
                smooth({{-0.1, -0.15 + i * 0.15}, {0.0, -0.1 + i * 0.15}, {0.1, -0.15 + i * 0.15}}, false),
                0.02);
    c.noPen();
    c.setBrush(t.field);
    c.circle(P(-0.1, -0.58), 0.025);
}

void lion(Canvas &c, const Tones &t)
{
    // Rampant, facing left, a sword raised in the forepaw and a sabre under its feet.
    const QPainterPath body = smooth({{-0.18, -0.62},
                                      {-0.02, -0.7},
                                      {0.12, -0.55},
                                      {0.14, -0.3},
                                      {0.22, -0.05},
                                      {0.3, 0.2},
                                      {0.28, 0.45},
                                      {0.36, 0.62},
                                      {0.2, 0.66},
                                      {0.1, 0.45},
                                      {-0.05, 0.35},
                                      {-0.18, 0.5},
                                      {-0.3, 0.64},
                                      {-0.42, 0.6},
                                      {-0.26, 0.35},
                                      {-0.2, 0.0},
                                      {-0.28, -0.2},
                                      {-0.36, -0.42},
                                      {-0.32, -0.56}},
                                     true, 0.85);
    raise(c, t, body);
    rod(c, t, smooth({{-0.15, -0.3}, {-0.38, -0.3}, {-0.5, -0.45}}, false), 0.08); // raised paw
    rod(c, t, polyPath({{-0.5, -0.45}, {-0.38, -0.88}}, false), 0.04);             // sword
    rod(c, t, polyPath({{-0.58, -0.5}, {-0.44, -0.42}}, false), 0.035);            // hilt
    rod(c, t, smooth({{-0.12, -0.05}, {-0.35, 0.05}, {-0.42, -0.05}}, false), 0.07);
    rod(c, t, smooth({{0.26, 0.3}, {0.5, 0.1}, {0.55, -0.3}, {0.42, -0.45}, {0.48, -0.55}}, false),
        0.045); // tail
    raise(c, t, ellipsePath(P(0.48, -0.58), 0.06, 0.06));
    rod(c, t, smooth({{-0.6, 0.76}, {0.0, 0.7}, {0.6, 0.76}}, false), 0.045); // sabre
    // Mane and crown.
    for (int i = 0; i < 5; ++i)
        engrave(c, t,
                smooth({{0.02 + i * 0.03, -0.62 + i * 0.08}, {0.12 + i * 0.02, -0.55 + i * 0.08}}, false),
                0.02);
    raise(c, t,
          polyPath({{-0.22, -0.66},
                    {-0.2, -0.8},
                    {-0.13, -0.72},
                    {-0.06, -0.84},
                    {0.0, -0.72},
                    {0.06, -0.8},
                    {0.06, -0.66}}));
    engrave(c, t, body, 0.025);
    c.noPen();
    c.setBrush(t.field);
    c.circle(P(-0.22, -0.5), 0.025);
}

void swan(Canvas &c, const Tones &t, const P &at, double s)
{
    c.save();
    c.translate(at.x(), at.y());
    c.scale(s);
    const QPainterPath body =
        smooth({{-0.2, 0.0}, {0.1, -0.08}, {0.45, -0.02}, {0.55, 0.05}, {0.3, 0.12}, {-0.1, 0.1}});
    raise(c, t, body);
    rod(c, t, smooth({{-0.15, 0.02}, {-0.4, -0.02}, {-0.62, -0.06}}, false), 0.07); // neck stretched forward
    raise(c, t, smooth({{-0.6, -0.1}, {-0.72, -0.08}, {-0.8, -0.04}, {-0.62, -0.02}}));
    const QPainterPath wing =
        smooth({{-0.05, -0.02}, {0.0, -0.35}, {0.2, -0.62}, {0.3, -0.55}, {0.3, -0.2}, {0.35, -0.02}});
    raise(c, t, wing);
    engrave(c, t, wing, 0.02);
    for (int i = 0; i < 3; ++i)
        engrave(c, t,
                smooth({{0.05 + i * 0.08, -0.05}, {0.12 + i * 0.06, -0.3}, {0.22 + i * 0.03, -0.5}}, false),
                0.016);
    c.restore();
}

void swans(Canvas &c, const Tones &t)
{
    swan(c, t, P(0.1, -0.1), 1.0);
    swan(c, t, P(-0.05, 0.35), 0.85);
    for (int i = 0; i < 3; ++i)
        engrave(c, t,
                smooth({{-0.6, 0.68 + i * 0.06},
                        {-0.2, 0.64 + i * 0.06},
                        {0.2, 0.7 + i * 0.06},
                        {0.6, 0.66 + i * 0.06}},
                       false),
                0.025);
}

void owl(Canvas &c, const Tones &t)
{
    const QPainterPath body = smooth({{-0.25, -0.15},
                                      {0.0, -0.2},
                                      {0.3, -0.1},
                                      {0.38, 0.3},
                                      {0.22, 0.62},
                                      {-0.05, 0.66},
                                      {-0.3, 0.5},
                                      {-0.36, 0.15}});
    raise(c, t, body);
    const QPainterPath head = smooth({{-0.3, -0.4},
                                      {-0.28, -0.66},
                                      {-0.18, -0.56},
                                      {0.0, -0.62},
                                      {0.18, -0.56},
                                      {0.28, -0.66},
                                      {0.32, -0.4},
                                      {0.25, -0.12},
                                      {0.0, -0.06},
                                      {-0.25, -0.12}});
    raise(c, t, head);
    for (double x : {-0.13, 0.13}) {
        cut(c, t, ellipsePath(P(x, -0.36), 0.1, 0.1));
        raise(c, t, ellipsePath(P(x, -0.36), 0.045, 0.045));
    }
    raise(c, t, polyPath({{-0.04, -0.3}, {0.04, -0.3}, {0.0, -0.2}}));
    engrave(c, t, body, 0.025);
    for (int row = 0; row < 3; ++row) {
        for (int k = 0; k < 3; ++k)
            engrave(c, t,
                    smooth({{-0.18 + k * 0.14, 0.05 + row * 0.15},
                            {-0.12 + k * 0.14, 0.1 + row * 0.15},
                            {-0.06 + k * 0.14, 0.05 + row * 0.15}},
                           false),
                    0.018);
    }
    rod(c, t, polyPath({{-0.1, 0.64}, {-0.1, 0.74}}, false), 0.04);
    rod(c, t, polyPath({{0.12, 0.62}, {0.12, 0.74}}, false), 0.04);
    // An olive sprig beside it.
    rod(c, t, smooth({{-0.45, 0.6}, {-0.6, 0.2}, {-0.55, -0.2}}, false), 0.025);
    for (int i = 0; i < 4; ++i) {
        const P at(-0.58 + i * 0.01, 0.45 - i * 0.18);
        raise(c, t, leaf(at, at + P(-0.17, -0.06), 0.04));
        raise(c, t, leaf(at, at + P(0.13, -0.1), 0.04));
    }
    rod(c, t, polyPath({{-0.7, 0.76}, {0.6, 0.76}}, false), 0.03);
}

// A four-legged animal facing left: body outline, legs and extras drawn by the caller.
void fourLegs(Canvas &c, const Tones &t, const QVector<P> &outline, const QVector<QVector<P>> &legs,
              double legWidth)
{
    const QPainterPath body = smooth(outline, true, 0.9);
    for (const auto &leg : legs)
        rod(c, t, smooth(leg, false), legWidth);
    raise(c, t, body);
    engrave(c, t, body, 0.025);
}

void eye(Canvas &c, const Tones &t, const P &at, double r = 0.025)
{
    c.noPen();
    c.setBrush(t.field);
    c.circle(at, r);
}

void bull(Canvas &c, int variant, const Tones &t)
{
    if (variant == 1) { // a cow standing
        fourLegs(c, t,
                 {{-0.5, -0.2},
                  {-0.7, -0.22},
                  {-0.78, -0.05},
                  {-0.65, 0.05},
                  {-0.48, 0.05},
                  {-0.42, 0.3},
                  {0.0, 0.32},
                  {0.45, 0.3},
                  {0.55, 0.0},
                  {0.5, -0.25},
                  {0.0, -0.28}},
                 {{{-0.38, 0.2}, {-0.4, 0.62}},
                  {{-0.25, 0.25}, {-0.24, 0.62}},
                  {{0.3, 0.22}, {0.32, 0.62}},
                  {{0.42, 0.2}, {0.46, 0.62}}},
                 0.08);
        rod(c, t, smooth({{-0.58, -0.2}, {-0.62, -0.35}, {-0.52, -0.42}}, false), 0.035);
        rod(c, t, smooth({{0.52, -0.2}, {0.7, 0.0}, {0.68, 0.35}}, false), 0.035);
        raise(c, t, ellipsePath(P(0.15, 0.34), 0.1, 0.05));
        eye(c, t, P(-0.64, -0.12));
        return;
    }
    // Europa riding the bull, her veil arching over her like a sail.
    fourLegs(c, t,
             {{-0.4, -0.1},
              {-0.62, -0.2},
              {-0.75, -0.05},
              {-0.62, 0.05},
              {-0.45, 0.08},
              {-0.35, 0.3},
              {0.05, 0.34},
              {0.42, 0.3},
              {0.58, 0.05},
              {0.5, -0.15},
              {0.05, -0.2}},
             {{{-0.35, 0.2}, {-0.58, 0.35}, {-0.65, 0.55}},
              {{-0.2, 0.28}, {-0.3, 0.5}, {-0.22, 0.68}},
              {{0.3, 0.25}, {0.42, 0.48}, {0.55, 0.62}},
              {{0.42, 0.2}, {0.62, 0.35}, {0.75, 0.45}}},
             0.08);
    rod(c, t, smooth({{-0.6, -0.15}, {-0.72, -0.32}, {-0.62, -0.42}}, false), 0.035);
    rod(c, t, smooth({{0.55, -0.1}, {0.7, -0.3}, {0.78, -0.2}}, false), 0.035);
    eye(c, t, P(-0.62, -0.08));
    const QPainterPath woman = smooth(
        {{-0.05, -0.15}, {0.0, -0.5}, {0.1, -0.55}, {0.15, -0.45}, {0.2, -0.2}, {0.3, -0.05}, {0.1, 0.0}});
    raise(c, t, woman);
    raise(c, t, ellipsePath(P(0.06, -0.62), 0.07, 0.08));
    engrave(c, t, woman, 0.02);
    c.setPen(t.relief, 0.035);
    c.noBrush();
    c.strokePath(smooth({{0.12, -0.5}, {0.3, -0.85}, {0.6, -0.6}, {0.55, -0.25}}, false));
    c.noPen();
}

void marten(Canvas &c, const Tones &t)
{
    // A chequered field behind, as on the Croatian arms.
    for (int r = 0; r < 4; ++r) {
        for (int k = 0; k < 4; ++k) {
            if ((r + k) % 2 == 0)
                raise(c, t, rectPath(0.05 + k * 0.16, -0.78 + r * 0.16, 0.16, 0.16));
        }
    }
    fourLegs(c, t,
             {{-0.55, 0.0},
              {-0.75, 0.05},
              {-0.78, 0.12},
              {-0.6, 0.16},
              {-0.45, 0.22},
              {0.0, 0.26},
              {0.35, 0.22},
              {0.5, 0.12},
              {0.4, 0.0},
              {0.0, -0.02},
              {-0.4, -0.06},
              {-0.5, -0.12}},
             {{{-0.42, 0.18}, {-0.46, 0.45}},
              {{-0.3, 0.2}, {-0.26, 0.45}},
              {{0.26, 0.2}, {0.22, 0.45}},
              {{0.36, 0.16}, {0.42, 0.45}}},
             0.065);
    raise(c, t, smooth({{0.4, 0.04}, {0.62, -0.05}, {0.82, 0.1}, {0.75, 0.22}, {0.5, 0.18}}));
    raise(c, t, ellipsePath(P(-0.52, -0.12), 0.05, 0.06));
    eye(c, t, P(-0.62, 0.04));
    engrave(c, t, smooth({{-0.45, 0.18}, {-0.3, 0.12}, {-0.2, 0.2}}, false), 0.02);
    rod(c, t, polyPath({{-0.8, 0.5}, {0.8, 0.5}}, false), 0.03);
}

void mouflon(Canvas &c, const Tones &t)
{
    fourLegs(c, t,
             {{-0.4, -0.15},
              {-0.58, -0.28},
              {-0.72, -0.15},
              {-0.62, -0.02},
              {-0.45, 0.05},
              {-0.38, 0.25},
              {0.0, 0.3},
              {0.4, 0.26},
              {0.52, 0.05},
              {0.45, -0.15},
              {0.0, -0.18}},
             {{{-0.32, 0.2}, {-0.36, 0.6}},
              {{-0.2, 0.24}, {-0.16, 0.6}},
              {{0.28, 0.2}, {0.24, 0.6}},
              {{0.4, 0.16}, {0.44, 0.6}}},
             0.06);
    // The great curled horn.
    QPainterPath horn;
    horn.moveTo(-0.5, -0.28);
    horn.cubicTo(-0.35, -0.62, 0.05, -0.5, -0.05, -0.22);
    horn.cubicTo(-0.12, -0.05, -0.35, -0.12, -0.3, -0.25);
    c.setPen(t.relief, 0.08);
    c.noBrush();
    c.strokePath(horn);
    c.noPen();
    engrave(c, t, horn, 0.02);
    eye(c, t, P(-0.6, -0.17));
    rod(c, t, polyPath({{-0.7, 0.62}, {0.7, 0.62}}, false), 0.03);
}

void chamois(Canvas &c, const Tones &t)
{
    // On a rock, horns hooked back.
    raise(c, t,
          smooth(
              {{-0.7, 0.75}, {-0.5, 0.45}, {-0.1, 0.52}, {0.3, 0.42}, {0.7, 0.6}, {0.6, 0.8}, {-0.5, 0.85}}));
    fourLegs(c, t,
             {{-0.35, -0.3},
              {-0.5, -0.45},
              {-0.62, -0.35},
              {-0.52, -0.2},
              {-0.38, -0.12},
              {-0.32, 0.08},
              {0.0, 0.12},
              {0.35, 0.1},
              {0.45, -0.08},
              {0.38, -0.25},
              {0.0, -0.25}},
             {{{-0.28, 0.05}, {-0.3, 0.48}},
              {{-0.15, 0.08}, {-0.12, 0.5}},
              {{0.25, 0.05}, {0.2, 0.46}},
              {{0.35, 0.0}, {0.4, 0.44}}},
             0.055);
    rod(c, t, smooth({{-0.48, -0.45}, {-0.46, -0.62}, {-0.36, -0.66}}, false), 0.035);
    rod(c, t, smooth({{-0.42, -0.44}, {-0.38, -0.6}, {-0.28, -0.62}}, false), 0.035);
    eye(c, t, P(-0.52, -0.33));
}

void stork(Canvas &c, int variant, const Tones &t)
{
    if (variant == 0) { // flying, neck and legs stretched
        const QPainterPath body = smooth({{-0.2, 0.0}, {0.1, -0.06}, {0.35, 0.0}, {0.1, 0.08}});
        raise(c, t, body);
        rod(c, t, polyPath({{-0.2, 0.0}, {-0.55, -0.08}}, false), 0.05);
        raise(c, t, ellipsePath(P(-0.58, -0.09), 0.05, 0.045));
        rod(c, t, polyPath({{-0.6, -0.09}, {-0.85, -0.05}}, false), 0.025);
        rod(c, t, polyPath({{0.3, 0.02}, {0.75, 0.12}}, false), 0.025);
        rod(c, t, polyPath({{0.3, 0.04}, {0.75, 0.18}}, false), 0.025);
        for (int side : {-1, 1}) {
            const QPainterPath wing = smooth({{-0.05, 0.0},
                                              {0.0, side * 0.4},
                                              {0.25, side * 0.72},
                                              {0.35, side * 0.6},
                                              {0.25, side * 0.1}});
            raise(c, t, wing);
            engrave(c, t, wing, 0.02);
        }
        return;
    }
    // A bird at rest on a branch.
    const QPainterPath body =
        smooth({{-0.25, -0.2}, {0.05, -0.25}, {0.35, 0.0}, {0.5, 0.3}, {0.2, 0.25}, {-0.15, 0.1}});
    raise(c, t, body);
    raise(c, t, ellipsePath(P(-0.3, -0.3), 0.14, 0.13));
    raise(c, t, polyPath({{-0.42, -0.32}, {-0.6, -0.28}, {-0.42, -0.24}}));
    engrave(c, t, body, 0.02);
    eye(c, t, P(-0.33, -0.33));
    rod(c, t, smooth({{-0.7, 0.45}, {0.0, 0.35}, {0.7, 0.45}}, false), 0.05);
}

void horses(Canvas &c, const Tones &t)
{
    c.save();
    c.translate(0.15, -0.15);
    c.scale(0.75);
    drawHorse(c, t, true);
    c.restore();
    c.save();
    c.translate(-0.12, 0.18);
    c.scale(0.75);
    drawHorse(c, t, true);
    c.restore();
}

void bear(Canvas &c, const Tones &t)
{
    fourLegs(c, t,
             {{-0.45, -0.15},
              {-0.6, -0.2},
              {-0.75, -0.1},
              {-0.72, 0.0},
              {-0.55, 0.05},
              {-0.45, 0.2},
              {0.0, 0.28},
              {0.45, 0.25},
              {0.62, 0.05},
              {0.5, -0.2},
              {0.15, -0.3},
              {-0.2, -0.28}},
             {{{-0.38, 0.15}, {-0.42, 0.55}},
              {{-0.22, 0.2}, {-0.2, 0.55}},
              {{0.3, 0.18}, {0.28, 0.55}},
              {{0.48, 0.12}, {0.5, 0.55}}},
             0.11);
    raise(c, t, ellipsePath(P(-0.52, -0.24), 0.05, 0.05));
    eye(c, t, P(-0.6, -0.12));
    for (int i = 0; i < 4; ++i)
        engrave(c, t,
                smooth({{-0.2 + i * 0.18, -0.2}, {-0.15 + i * 0.18, 0.0}, {-0.2 + i * 0.18, 0.15}}, false),
                0.018);
    rod(c, t, polyPath({{-0.75, 0.6}, {0.75, 0.6}}, false), 0.03);
}

void fish(Canvas &c, const Tones &t)
{
    const QPainterPath body = smooth({{-0.7, 0.05},
                                      {-0.4, -0.22},
                                      {0.1, -0.26},
                                      {0.45, -0.1},
                                      {0.55, 0.0},
                                      {0.45, 0.1},
                                      {0.1, 0.22},
                                      {-0.4, 0.2}},
                                     true, 0.9);
    raise(c, t, rotated(body, -20));
    raise(c, t, rotated(polyPath({{0.5, 0.0}, {0.78, -0.22}, {0.72, 0.0}, {0.78, 0.22}}), -20));
    raise(c, t, rotated(polyPath({{-0.1, -0.24}, {0.05, -0.4}, {0.2, -0.22}}), -20));
    engrave(c, t, rotated(body, -20), 0.025);
    for (int i = 0; i < 5; ++i)
        engrave(c, t,
                rotated(smooth({{-0.3 + i * 0.14, -0.12}, {-0.24 + i * 0.14, 0.0}, {-0.3 + i * 0.14, 0.12}},
                               false),
                        -20),
                0.016);
    eye(c, t, rotated(ellipsePath(P(-0.52, -0.02), 1, 1), -20).boundingRect().center(), 0.03);
    for (int i = 0; i < 3; ++i)
        engrave(c, t,
                smooth({{-0.6, 0.55 + i * 0.08},
                        {-0.2, 0.5 + i * 0.08},
                        {0.2, 0.56 + i * 0.08},
                        {0.6, 0.52 + i * 0.08}},
                       false),
                0.025);
}

void deer(Canvas &c, const Tones &t)
{
    fourLegs(c, t,
             {{-0.35, -0.1},
              {-0.45, -0.35},
              {-0.55, -0.42},
              {-0.68, -0.36},
              {-0.55, -0.28},
              {-0.45, -0.1},
              {-0.38, 0.12},
              {0.0, 0.16},
              {0.4, 0.12},
              {0.5, -0.05},
              {0.4, -0.15},
              {0.0, -0.12}},
             {{{-0.3, 0.1}, {-0.32, 0.62}},
              {{-0.18, 0.12}, {-0.14, 0.62}},
              {{0.28, 0.1}, {0.26, 0.62}},
              {{0.4, 0.06}, {0.44, 0.62}}},
             0.05);
    // Antlers: a beam with tines.
    for (int side : {0, 1}) {
        const double dx = side * 0.08;
        rod(c, t,
            smooth({{-0.52 + dx, -0.42}, {-0.45 + dx, -0.62}, {-0.3 + dx, -0.78}, {-0.18 + dx, -0.85}},
                   false),
            0.03);
        for (int k = 0; k < 3; ++k) {
            const P base(-0.47 + dx + k * 0.1, -0.58 - k * 0.09);
            rod(c, t, polyPath({base, base + P(-0.12, -0.1)}, false), 0.025);
        }
    }
    eye(c, t, P(-0.56, -0.36), 0.02);
}

void wolf(Canvas &c, const Tones &t)
{
    fourLegs(c, t,
             {{-0.3, -0.2},
              {-0.42, -0.45},
              {-0.5, -0.6},
              {-0.56, -0.52},
              {-0.66, -0.48},
              {-0.58, -0.38},
              {-0.45, -0.1},
              {-0.35, 0.15},
              {0.0, 0.2},
              {0.4, 0.15},
              {0.5, -0.05},
              {0.35, -0.15},
              {0.0, -0.14}},
             {{{-0.3, 0.1}, {-0.34, 0.58}},
              {{-0.18, 0.14}, {-0.14, 0.58}},
              {{0.26, 0.12}, {0.24, 0.58}},
              {{0.38, 0.06}, {0.44, 0.58}}},
             0.06);
    raise(c, t, smooth({{0.45, -0.05}, {0.65, 0.1}, {0.72, 0.4}, {0.6, 0.3}, {0.45, 0.1}}));
    raise(c, t, polyPath({{-0.48, -0.55}, {-0.44, -0.7}, {-0.4, -0.55}}));
    eye(c, t, P(-0.53, -0.5), 0.02);
    // The moon it calls to.
    c.setPen(t.relief, 0.04);
    c.noBrush();
    c.circle(P(0.45, -0.55), 0.16);
    c.noPen();
}

} // namespace

void drawAnimal(Canvas &c, const MotifSpec &m, const Tones &t)
{
    switch (m.motif) {
    case Motif::Eagle:
        eagle(c, t);
        break;
    case Motif::Lion:
        lion(c, t);
        break;
    case Motif::Swans:
        swans(c, t);
        break;
    case Motif::Owl:
        owl(c, t);
        break;
    case Motif::Bull:
        bull(c, m.variant, t);
        break;
    case Motif::Marten:
        marten(c, t);
        break;
    case Motif::Mouflon:
        mouflon(c, t);
        break;
    case Motif::Chamois:
        chamois(c, t);
        break;
    case Motif::Stork:
        stork(c, m.variant, t);
        break;
    case Motif::Horses:
        horses(c, t);
        break;
    case Motif::Bear:
        bear(c, t);
        break;
    case Motif::Fish:
        fish(c, t);
        break;
    case Motif::Deer:
        deer(c, t);
        break;
    case Motif::Wolf:
        wolf(c, t);
        break;
    default:
        break;
    }
}

} // namespace datagen::kit
